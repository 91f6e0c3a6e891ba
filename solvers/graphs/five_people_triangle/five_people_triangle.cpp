// Five people triangle: whether five people include three mutual acquaintances or three mutual strangers.
// Keywords: Ramsey number, acquaintances, strangers, triangle, five-cycle, graph, three mutual
// friends, three mutual strangers, Ramsey, five people.
// Input: an integer m, 0 <= m <= 10, then m distinct pairs "a b" of different people, 1 <= a, b <= 5.
// Output: "WIN" when three people all know each other or none of three knows another, "FAIL" otherwise (only a five-cycle), as a line.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the acquaintances fill a 5 x 5 table, and the ten triples of people are tried for three
// mutual acquaintances or three mutual strangers.
// Cost: ten triples.
#include <cstdio>
#include <cstdlib>

int m;
int know[5][5];  // acquaintance matrix, symmetric

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "five_people_triangle: %s\n", what);
    exit(2);
}

int main() {
    long long wideM;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &wideM) != 1) refuse("expected an integer m");
    if (wideM < 0 || wideM > 10) {
        fprintf(stderr, "five_people_triangle: m = %lld is outside 0..10\n", wideM);
        exit(2);
    }
    m = (int)wideM;
    for (int i = 0; i < m; i++) {
        long long a, b;
        if (scanf("%lld %lld", &a, &b) != 2) refuse("expected m pairs a b");
        if (a < 1 || a > 5 || b < 1 || b > 5) {
            fprintf(stderr, "five_people_triangle: person %lld or %lld is outside 1..5\n", a, b);
            exit(2);
        }
        if (a == b) refuse("a pair names the same person twice");
        if (know[a - 1][b - 1] != 0) refuse("a pair is given twice");
        know[a - 1][b - 1]++;
        know[b - 1][a - 1]++;
    }
    for (int p = 0; p < 5; p++)
        for (int q = p + 1; q < 5; q++)
            for (int s = q + 1; s < 5; s++) {
                if (know[p][q] == 1 && know[q][s] == 1 && know[s][p] == 1) {
                    puts("WIN");
                    return 0;
                }
                if (know[p][q] == 0 && know[q][s] == 0 && know[s][p] == 0) {
                    puts("WIN");
                    return 0;
                }
            }
    puts("FAIL");
    return 0;
}
