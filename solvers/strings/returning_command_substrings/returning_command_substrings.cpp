// Returning command substrings: how many pieces of a robot's command list bring it back to where the piece started.
// Keywords: robot commands, return to start, substrings, grid moves, U D L R, closed walk, robot
// returns to start, commands U D L R, substrings returning home, closed path.
// Input: an integer n, 1 <= n <= 200, then the commands as one token of exactly n characters, each 'U', 'D', 'R' or 'L'.
// Output: a newline and then the number of contiguous pieces of at least two commands with as many 'U' as 'D' and as many 'R' as 'L', with no newline after it.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: every piece of two or more commands is summed from scratch, counting the pieces whose
// vertical and horizontal moves both cancel.
// Cost: every piece summed from scratch, O(n^3), about 1.3 million steps for n = 200.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int n;
int count;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "returning_command_substrings: %s\n", what);
    exit(2);
}

int main() {
    long long wideN;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &wideN) != 1) refuse("expected an integer n");
    if (wideN < 1 || wideN > 200) {
        fprintf(stderr, "returning_command_substrings: n = %lld is outside 1..200\n", wideN);
        exit(2);
    }
    n = (int)wideN;
    std::vector<char> commands(n + 1, '\0');
    char format[16];
    snprintf(format, sizeof format, "%%%ds", n);  // the field width keeps the token within n
    if (scanf(format, commands.data()) != 1) refuse("expected the commands after n");
    int next = getchar();
    if (next != EOF && !isspace(next)) refuse("more than n commands");
    if ((int)strlen(commands.data()) != n) refuse("fewer than n commands");
    for (int j = 0; j < n; j++)
        if (strchr("UDRL", commands[j]) == nullptr) refuse("a command is not 'U', 'D', 'R' or 'L'");

    for (int c = 0; c < n; c++)
        for (int i = c + 1; i < n; i++) {
            int vertical = 0, horizontal = 0;
            for (int j = c; j <= i; j++) {
                if (commands[j] == 'U')
                    vertical++;
                else if (commands[j] == 'D')
                    vertical--;
                else if (commands[j] == 'R')
                    horizontal++;
                else if (commands[j] == 'L')
                    horizontal--;
            }
            if (vertical == 0 && horizontal == 0) count++;
        }
    printf("\n%d", count);
    return 0;
}
