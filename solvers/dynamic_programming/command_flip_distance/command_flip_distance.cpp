// Command flip distance: the farthest from 0 a walker on a line can finish after exactly n changes
//   to its program, each change turning one command into the other kind.
// Keywords: turtle commands, forward and turn, program changes, dynamic programming, line walker,
// change commands, F and T, farthest distance, exactly n changes.
// Input: a word of 1 to 100 command letters, "F" (a step forward) or any other letter (a turn
//   around; inputs use "T"), then n, 1 <= n <= 53, the exact number of single-command changes.
// Output: the largest distance from 0 at which the walker can finish, with "%d\n".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: left and right hold the smallest and largest position after p commands with c changes,
//   facing d; 100500 and -100500 mark unreached states.
// Cost: 100 x 54 x 2 states, each with two source values and four updates.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

char cmd[101];
int len;
int n;
int dx[2] = {-1, 1};    // direction 0 moves left, 1 moves right
int left[101][55][2];   // smallest position after p commands, c changes, facing d; 100500: none
int right[101][55][2];  // largest such position; -100500: none

int min(int a, int b) {
    return a < b ? a : b;
}
int max(int a, int b) {
    return a > b ? a : b;
}
void updMax(int *cell, int v) {
    *cell = max(*cell, v);
}
void updMin(int *cell, int v) {
    *cell = min(*cell, v);
}
int abs(int v) {
    return v < 0 ? -v : v;
}

// Both transitions of command p from position v, with c changes used, facing d.
static void advance(int p, int c, int d, int v) {
    if (cmd[p] == 'F') {
        updMax(&right[p + 1][c][d], v + dx[d]);
        updMin(&left[p + 1][c][d], v + dx[d]);
        updMax(&right[p + 1][c + 1][1 - d], v);
        updMin(&left[p + 1][c + 1][1 - d], v);
    } else {
        updMax(&right[p + 1][c][1 - d], v);
        updMin(&left[p + 1][c][1 - d], v);
        updMax(&right[p + 1][c + 1][d], v + dx[d]);
        updMin(&left[p + 1][c + 1][d], v + dx[d]);
    }
}

int main() {
    if (scanf("%100s", cmd) != 1) {
        fprintf(stderr, "command_flip_distance: expected a word of commands and n\n");
        return 2;
    }
    int next = getchar();
    if (next != EOF && !isspace(next)) {  // the word goes on past the buffer
        fprintf(stderr, "command_flip_distance: the command string has more than 100 letters\n");
        return 2;
    }
    long long wide;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf(" %lld", &wide) != 1) {
        fprintf(stderr, "command_flip_distance: expected the number of changes n\n");
        return 2;
    }
    // The change index runs to n + 1, which must stay inside the 55 columns.
    if (wide < 1 || wide > 53) {
        fprintf(stderr, "command_flip_distance: n = %lld is outside 1..53\n", wide);
        return 2;
    }
    n = (int)wide;
    len = (int)strlen(cmd);

    for (int p = 0; p <= 100; p++)
        for (int c = 0; c <= 54; c++)
            for (int d = 0; d <= 1; d++) {
                left[p][c][d] = 100500;
                right[p][c][d] = -100500;
            }
    left[0][0][0] = left[0][0][1] = 0;
    right[0][0][0] = right[0][0][1] = 0;

    for (int p = 0; p < len; p++)
        for (int c = 0; c <= n; c++)
            for (int d = 0; d <= 1; d++) {
                if (left[p][c][d] != 100500) advance(p, c, d, left[p][c][d]);
                if (right[p][c][d] != -100500) advance(p, c, d, right[p][c][d]);
            }

    int answer = 0;
    for (int c = n % 2; c <= n; c += 2)
        for (int d = 0; d <= 1; d++) {
            if (left[len][c][d] != 100500) updMax(&answer, abs(left[len][c][d]));
            if (right[len][c][d] != -100500) updMax(&answer, abs(right[len][c][d]));
        }
    printf("%d\n", answer);
    return 0;
}
