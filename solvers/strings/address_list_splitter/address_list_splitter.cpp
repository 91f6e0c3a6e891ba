// Address list splitter: reads one token (at most 207 lowercase letters and '@') that is a list of
// addresses name@domain written without commas, and prints the addresses separated by ',' with no
// newline, each cut right after the first letter behind its '@' and the leftover letters given to
// the last one; prints the line "No solution" when no split into valid addresses exists.
// Cost: one pass over the token.
#include <cctype>
#include <cstdio>

char s[208];    // the token
char out[416];  // the addresses and commas: each token character at most once, fewer commas
int outLen;

int main() {
    if (scanf("%207s", s) != 1) return 0;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "the token is longer than 207 characters\n");
        return 2;
    }
    int length = 0;
    while (s[length] != '\0') length++;

    if (s[0] == '@') {
        puts("No solution");
        return 0;
    }
    int start = 0, at_seen = 0, last_end = 0, any = 0;
    for (int p = 1; p < length; p++) {
        if (start == -1) {
            if (s[p] == '@') {  // an address would start with '@'
                puts("No solution");
                return 0;
            }
            start = p;
        }
        if (at_seen == 1) {
            if (s[p] == '@') {  // empty domain
                puts("No solution");
                return 0;
            }
            if (any) out[outLen++] = ',';
            for (int q = start; q <= p; q++) out[outLen++] = s[q];
            start = -1;
            last_end = p;
            any = 1;
            at_seen = 0;
        } else if (s[p] == '@') {
            at_seen = 1;
        }
    }
    if (!any || at_seen == 1) {
        puts("No solution");
        return 0;
    }
    for (int q = 0; q < outLen; q++) putchar(out[q]);
    for (int q = last_end + 1; q < length; q++) putchar(s[q]);  // tail joins the last domain
    return 0;
}
