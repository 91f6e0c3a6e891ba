// Dance colour assignment: gives n dancers (n <= 100000) colours 1, 2, 3 so that the three dancers
// of each of m dances differ, when at most one of them danced before; each newcomer is coloured
// as its dance is read. Input: "n m", then m dances of three dancer numbers.
// Output: the colours of dancers 1..n, each followed by a blank, no newline. Cost: O(n + m).
#include <cstdio>
#include <cstdlib>

int main() {
    int n, m;
    if (scanf("%d %d", &n, &m) != 2) return 0;
    if (n < 0) {
        fprintf(stderr, "n = %d is negative\n", n);
        return 2;
    }
    int *colour = (int *)calloc(3 * ((size_t)n + 1), sizeof(int));  // by dancer number, from 1
    if (colour == NULL) {
        fprintf(stderr, "no memory for %d dancers\n", n);
        return 2;
    }
    for (int i = 0; i < m; i++) {
        int v[3];
        if (scanf("%d", &v[0]) != 1 || scanf("%d", &v[1]) != 1 || scanf("%d", &v[2]) != 1) break;
        for (int j = 0; j < 3; j++)
            if (v[j] < 1 || (long long)v[j] > 3LL * n + 2) {  // the table's reach, 3n + 3 entries
                fprintf(stderr, "dancer %d is outside 1..%lld\n", v[j], 3LL * n + 2);
                return 2;
            }
        int known = -1;  // the first dancer who already has a colour
        for (int j = 0; j < 3 && known < 0; j++)
            if (colour[v[j]] != 0) known = j;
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
    return 0;
}
