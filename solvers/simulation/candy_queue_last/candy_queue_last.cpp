// Candy queue last: which child goes home last from a queue where the child at the head gets m
//   candies and leaves once it has its wish, else rejoins the end.
// Keywords: candies, queue of children, round robin, last to leave, simulation, giving out candies,
// children in a line, last child to go home, round robin queue.
// Input: two integers n m, 1 <= n <= 100 children and 1 <= m <= 100 candies a turn, then the n
//   wishes, each 1..100.
// Output: the 1-based number of the child who goes home last, with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the queue replayed as passes over the children in input order, each visit giving m
// candies and sending home a child whose wish is met; the one left when n - 1 have gone is the
// last.
// Cost: at most 100 passes over n children.
#include <cstdio>
#include <cstdlib>

int n, m;
int a[100];    // the wishes; -1 once the child has gone home
int got[100];  // candies received so far
int gone;      // children who went home

// Reads one value wide, so that 4294967297 cannot wrap into range, and refuses it outside lo..hi.
static int readValue(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "candy_queue_last: expected n, m and n wishes\n");
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "candy_queue_last: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readValue("n", 1, 100);
    m = readValue("m", 1, 100);
    for (int i = 0; i < n; i++) a[i] = readValue("a wish", 1, 100);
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
