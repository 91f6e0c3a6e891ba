// Dance colour assignment: gives each of n dancers one of the colours 1, 2, 3 so that the three
// dancers of every dance wear three different colours, colouring each newcomer as its dance is read.
// Keywords: colouring, three colours, dancers, dance show, graph colouring, costumes, each dance
// different colours, 3-colouring.
// Input: "n m", 1 <= n <= 100000, m >= 0, then m dances of three distinct dancer numbers, each in
// 1..n; at most one dancer of each dance has danced in an earlier dance.
// Output: the colours of dancers 1..n, each followed by a blank, no newline; a dancer who never
// dances gets 0.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the colour table by dancer number; a dance with a coloured dancer q gives the two others
// the two remaining colours in input order.
// Cost: O(n + m) time, O(n) memory.
#include <cstdio>
#include <cstdlib>

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "dance_colour_assignment: %s\n", what);
    exit(2);
}

int main() {
    long long n, m;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld %lld", &n, &m) != 2) refuse("expected two integers n m");
    if (n < 1 || n > 100000) {
        fprintf(stderr, "dance_colour_assignment: n = %lld is outside 1..100000\n", n);
        exit(2);
    }
    if (m < 0) {
        fprintf(stderr, "dance_colour_assignment: m = %lld is negative\n", m);
        exit(2);
    }
    int *colour = (int *)calloc(3 * ((size_t)n + 1), sizeof(int));  // by dancer number, from 1
    if (colour == NULL) refuse("no memory for the colour table");
    // Every dance brings at least two newcomers, so a valid input ends within n / 2 dances and a
    // huge m followed by end of input stops at the first missing number.
    for (long long i = 0; i < m; i++) {
        long long v[3];
        for (int j = 0; j < 3; j++) {
            if (scanf("%lld", &v[j]) != 1) {
                fprintf(stderr,
                        "dance_colour_assignment: dance %lld: expected three dancer numbers\n",
                        i + 1);
                exit(2);
            }
            if (v[j] < 1 || v[j] > n) {
                fprintf(stderr, "dance_colour_assignment: dancer %lld is outside 1..%lld\n", v[j],
                        n);
                exit(2);
            }
        }
        if (v[0] == v[1] || v[0] == v[2] || v[1] == v[2]) {
            fprintf(stderr, "dance_colour_assignment: dance %lld names a dancer twice\n", i + 1);
            exit(2);
        }
        int known = -1;  // the first dancer who already has a colour
        int seen = 0;    // how many of the three have danced before
        for (int j = 0; j < 3; j++)
            if (colour[v[j]] != 0) {
                seen++;
                if (known < 0) known = j;
            }
        if (seen > 1) {
            fprintf(stderr,
                    "dance_colour_assignment: dance %lld has %d dancers who danced before\n", i + 1,
                    seen);
            exit(2);
        }
        if (known < 0) {
            colour[v[0]] = 1;
            colour[v[1]] = 2;
            colour[v[2]] = 3;
        } else {
            int q = colour[v[known]];
            int first = q == 1 ? 2 : q == 2 ? 1 : 2;
            int second = q == 1 ? 3 : q == 2 ? 3 : 1;
            int other = 0;
            for (int j = 0; j < 3; j++)
                if (j != known) colour[v[j]] = other++ == 0 ? first : second;
        }
    }
    for (int d = 1; d <= n; d++) printf("%d ", colour[d]);
    free(colour);
    return 0;
}
