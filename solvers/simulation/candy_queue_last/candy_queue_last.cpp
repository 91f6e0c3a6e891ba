// Candy queue last: n children queue for candies, child i wanting at least a_i. The child at the
// head gets m candies and goes home once the total reaches the wish, else rejoins the end of the
// queue. Prints the number of the child who goes home last.
// Input: "n m" (1 <= n, m <= 100), then the n wishes (1..100).
// Output: the 1-based number of the last child, no newline.
// Cost: at most 100 passes over n children.
#include <cstdio>

int n, m;
int a[100];    // the wishes; -1 once the child has gone home
int got[100];  // candies received so far
int gone;      // children who went home

int main() {
    if (scanf("%d %d", &n, &m) != 2) return 0;
    if (n < 1 || n > 100) {
        fprintf(stderr, "n = %d is outside 1..100\n", n);
        return 2;
    }
    for (int i = 0; i < n; i++)
        if (scanf("%d", &a[i]) != 1) break;
    if (n == 1) {
        printf("1");
        return 0;
    }
    // Index order is the queue order of the children still waiting, so passes over the table
    // replay the queue; children already home pass through without effect.
    for (;;)
        for (int i = 0; i < n; i++) {
            got[i] = got[i] + m;
            if (a[i] != -1 && got[i] >= a[i]) {
                a[i] = -1;
                gone = gone + 1;
            }
            if (gone == n - 1) {
                for (int j = 0; j < n; j++)
                    if (a[j] != -1) printf("%d", j + 1);
                return 0;
            }
        }
}
