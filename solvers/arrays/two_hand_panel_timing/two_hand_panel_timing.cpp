// Two hand panel timing: reads k (1 <= k <= 5) and a 4x4 grid of panels, each "." or a digit
// giving the moment it must be pressed; prints "YES" when no moment has more than 2k panels
// (k per hand), else "NO"; no newline follows.
// Cost: constant.
#include <cstdio>

int k;
int digits[16];  // the non-"." panels in reading order
int listed;      // how many digits are in the table
int counter[10];
int tooMany;

int main() {
    if (scanf("%d", &k) != 1) return 0;
    for (int i = 0; i < 16; i++) {
        char ch = '.';
        if (scanf(" %c", &ch) != 1) break;
        if (ch == '.') continue;
        // A panel's digit indexes the ten counters, so only '0'..'9' may stand there.
        if (ch < '0' || ch > '9') { fprintf(stderr, "panel %d is neither '.' nor a digit\n", i + 1); return 2; }
        digits[listed++] = ch - '0';
    }
    for (int i = 0; i < listed; i++) counter[digits[i]]++;
    for (int d = 0; d <= 9; d++)
        if (counter[d] > 2 * k) tooMany = 1;
    printf(tooMany ? "NO" : "YES");
    return 0;
}
