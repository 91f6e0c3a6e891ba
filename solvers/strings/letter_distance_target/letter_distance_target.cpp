// Letter distance target: a word at letter distance exactly k from a given word, built greedily.
// Keywords: letter distance, alphabet distance, word transformation, greedy, bear and string
// distance, distance between letters, sum of letter distances, string at distance k, alphabet
// positions.
// Input: two integers n k with 1 <= n <= 2147483647 and -2147483648 <= k <= 2147483647, then the word s as one token of exactly n lowercase letters.
// Output: a word of the same length at distance exactly k from s (sum over positions of the alphabet distance), or "-1" when none exists (as for any negative k), as a line.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: letters change from the left, each towards the farther end of the alphabet, as far as
// the remaining distance asks.
// Cost: one pass over the word; the word is stored as it is read, so memory follows the input.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <vector>

long long n, k;  // read wide, so that 4294967297 cannot wrap into range; k: distance still to cover
std::vector<char> s;  // the word and its terminator, grown as it is read

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "letter_distance_target: %s\n", what);
    exit(2);
}

int main() {
    if (scanf("%lld %lld", &n, &k) != 2) refuse("expected two integers n k");
    if (n < 1 || n > 2147483647) {
        fprintf(stderr, "letter_distance_target: n = %lld is outside 1..2147483647\n", n);
        exit(2);
    }
    if (k < -2147483648LL || k > 2147483647) {
        fprintf(stderr, "letter_distance_target: k = %lld is outside the 32-bit range\n", k);
        exit(2);
    }
    // The word is read letter by letter, so a huge n with a short word allocates nothing from n.
    int c = getchar();
    while (c != EOF && isspace(c)) c = getchar();
    for (; c != EOF && !isspace(c); c = getchar()) {
        if ((long long)s.size() == n) refuse("the word is longer than n letters");
        if (c < 'a' || c > 'z') refuse("the word holds a character other than a..z");
        s.push_back((char)c);
    }
    if ((long long)s.size() < n) refuse("the word is shorter than n letters");
    s.push_back('\0');

    for (long long i = 0; k > 0 && i < n; i++) {
        int up = 'z' - s[i], down = s[i] - 'a';
        if (up < down) {
            if (k < down) {
                s[i] = (char)(s[i] - k);  // k < 25 here
                k = 0;
            } else {
                k -= down;
                s[i] = 'a';
            }
        } else {
            if (k < up) {
                s[i] = (char)(s[i] + k);
                k = 0;
            } else {
                k -= up;
                s[i] = 'z';
            }
        }
    }
    if (k == 0)
        puts(s.data());
    else
        puts("-1");
    return 0;
}
