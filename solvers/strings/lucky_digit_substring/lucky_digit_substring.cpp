// Most frequent lucky substring: reads digit strings (at most 71 digits each) until the end of
// input and prints for each, as a line, the most frequent non-empty substring made of 4s and 7s
// (the smallest on a tie), or "-1" when it has neither digit. A longer lucky substring never
// occurs more often than its digits, so the answer is "4", "7" or "-1".
// Cost: one pass over each token.
#include <cctype>
#include <cstdio>

char s[72];  // the current token

int main() {
    while (scanf("%71s", s) == 1) {
        int next = getchar();
        if (next != EOF && !isspace(next)) {
            fprintf(stderr, "a token is longer than 71 digits\n");
            return 2;
        }
        int fours = 0, sevens = 0;
        int state = 0;  // 0: no 4 or 7 yet; 1: a 4 seen (first, or after a 7); 2: 7 first, no 4 since
        for (int p = 0; s[p] != '\0'; p++) {
            if (s[p] == '4') {
                fours++;
                state = 1;
            } else if (s[p] == '7') {
                sevens++;
                if (state == 0) state = 2;
            }
        }
        if (fours > sevens)
            puts("4");
        else if (fours == sevens)
            puts(state == 0 ? "-1" : "4");  // equal non-zero counts always leave state 1
        else
            puts("7");
    }
    return 0;
}
