// Address list splitter: puts the commas back into a list of name@domain addresses written together.
// Keywords: email addresses, split a string, commas, address list, name at domain, glued email
// addresses, insert commas, restore the list, separate addresses.
// Input: one token of 1 to 207 characters, each a lowercase letter or '@'.
// Output: the addresses separated by ',' with no newline, each cut right after the first letter behind its '@' and the leftover letters given to the last one; the line "No solution" when no split into valid addresses exists.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: one pass from the left: each address is closed right after the first letter behind its
// '@', and the letters left at the end join the last address; an address that would start with '@',
// an empty name or domain, or no address at all answers "No solution".
// Cost: one pass over the token.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <cstdlib>

char s[208];    // the token
char out[416];  // the addresses and commas: each token character at most once, fewer commas
int outLen;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "address_list_splitter: %s\n", what);
    exit(2);
}

int main() {
    // The bytes read are counted, so that a NUL byte inside the token is refused rather than
    // taken for its end.
    int from = 0, to = 0;
    if (scanf(" %n%207s%n", &from, s, &to) != 1) refuse("expected a token");
    if ((int)strlen(s) != to - from) refuse("the token holds a NUL byte");
    int next = getchar();
    if (next != EOF && !isspace(next)) refuse("the token is longer than 207 characters");
    int length = 0;
    for (; s[length] != '\0'; length++)
        if (s[length] != '@' && !(s[length] >= 'a' && s[length] <= 'z'))
            refuse("the token holds a character other than a lowercase letter and '@'");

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
