// Returning command substrings: reads n (1 <= n <= 200) and n robot commands U, D, R, L as one
// token, and counts the contiguous pieces of at least two commands that bring the robot back to
// where the piece started. Prints a newline and the count, with no newline after it; when n is
// outside 1..200 it prints nothing.
// Cost: every piece summed from scratch, O(n^3), about 1.3 million steps for n = 200.
#include <cctype>
#include <cstdio>
#include <vector>

int n;
int count;

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n < 1 || n > 200) return 0;
    std::vector<char> commands(n + 1, '\0');
    char format[16];
    snprintf(format, sizeof format, "%%%ds", n);  // the field width keeps the token within n
    if (scanf(format, commands.data()) != 1) return 0;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "more than n = %d commands\n", n);
        return 2;
    }

    for (int c = 0; c < n; c++)
        for (int i = c + 1; i < n; i++) {
            int vertical = 0, horizontal = 0;
            for (int j = c; j <= i; j++) {
                if (commands[j] == 'U') vertical++;
                else if (commands[j] == 'D') vertical--;
                else if (commands[j] == 'R') horizontal++;
                else if (commands[j] == 'L') horizontal--;
            }
            if (vertical == 0 && horizontal == 0) count++;
        }
    printf("\n%d", count);
    return 0;
}
