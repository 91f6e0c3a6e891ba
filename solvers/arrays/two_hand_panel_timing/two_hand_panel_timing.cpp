// Two hand panel timing: whether a player pressing at most k panels per hand at one moment
// can press every panel of a 4x4 grid at its moment.
// Keywords: rhythm game, panels, timing, two hands, counting, grid, press at the right time, k
// panels per hand.
// Input: k, 1 <= k <= 5, then 16 panel characters (four rows of four; white space between
// them is skipped), each "." (never pressed) or a digit 0..9 giving the moment to press it.
// Output: "YES" when no moment has more than 2k panels, else "NO"; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: ten counters, one per moment.
// Cost: constant.
#include <cstdio>
#include <cstdlib>

int k;
int digits[16];  // the non-"." panels in reading order
int listed;      // how many digits are in the table
int counter[10];
int tooMany;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "two_hand_panel_timing: %s\n", what);
    exit(2);
}

int main() {
    long long v;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &v) != 1) refuse("expected k");
    if (v < 1 || v > 5) {
        fprintf(stderr, "two_hand_panel_timing: k = %lld is outside 1..5\n", v);
        exit(2);
    }
    k = (int)v;
    for (int i = 0; i < 16; i++) {
        char ch;
        if (scanf(" %c", &ch) != 1) refuse("expected 16 panels");
        if (ch == '.') continue;
        // A panel's digit indexes the ten counters, so only '0'..'9' may stand there.
        if (ch < '0' || ch > '9') {
            fprintf(stderr, "two_hand_panel_timing: panel %d is neither '.' nor a digit\n", i + 1);
            exit(2);
        }
        digits[listed++] = ch - '0';
    }
    for (int i = 0; i < listed; i++) counter[digits[i]]++;
    for (int d = 0; d <= 9; d++)
        if (counter[d] > 2 * k) tooMany = 1;
    printf(tooMany ? "NO" : "YES");
    return 0;
}
