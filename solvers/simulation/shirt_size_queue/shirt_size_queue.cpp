// Shirt size queue: the T-shirt size each participant in a queue receives, the optimal one if any
//   is left, else the closest size left, the larger of two equally close ones.
// Keywords: T-shirts, sizes S M L XL XXL, queue, stock, closest size, shirt sizes, S M L XL XXL,
// queue of contestants.
// Input: the five stock counts for S, M, L, XL and XXL, each a 32-bit signed integer (a count of 0
//   or less has no shirt to give), then the number of participants K >= 0, then K size names,
//   each S, M, L, XL or XXL.
// Output: the size each participant receives, one per line in queue order; a participant who
//   finds every size gone gets an empty line.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: all the names are read and checked first; then each participant in turn takes the first
// size in stock from the order of preference of the wanted size (the size itself, then the closest,
// the larger first on a tie).
// Cost: O(K) time and memory (one byte a participant).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

const char *names[6] = {"", "S", "M", "L", "XL", "XXL"};  // size 1..5
int stock[6];                                             // shirts left of each size
int pref[6][5] = {
    // sizes tried, closest first
    {0, 0, 0, 0, 0}, {1, 2, 3, 4, 5}, {2, 3, 1, 4, 5},
    {3, 4, 2, 5, 1}, {4, 5, 3, 2, 1}, {5, 4, 3, 2, 1},
};
int K;
char word[8];  // one size name as read

// Reads one value wide, so that 4294967297 cannot wrap into range, and refuses it outside lo..hi.
static int readValue(const char *what, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "shirt_size_queue: expected %s\n", what);
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "shirt_size_queue: %s = %lld is outside %lld..%lld\n", what, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    for (int s = 1; s <= 5; s++) stock[s] = readValue("a stock count", -2147483648LL, 2147483647);
    K = readValue("the number of participants K", 0, 2147483647);
    // Every name is checked before anything is handed out; the table grows with the names read,
    // not with K.
    std::vector<unsigned char> wanted;
    for (int p = 0; p < K; p++) {
        if (scanf("%7s", word) != 1) {
            fprintf(stderr, "shirt_size_queue: expected %d size names\n", K);
            exit(2);
        }
        int size = 0;
        for (int s = 1; s <= 5; s++)
            if (strcmp(word, names[s]) == 0) size = s;
        if (size == 0) {
            fprintf(stderr, "shirt_size_queue: participant %d names no size S, M, L, XL or XXL\n",
                    p + 1);
            exit(2);
        }
        wanted.push_back((unsigned char)size);
    }
    for (int size : wanted) {
        for (int t = 0; t < 5; t++) {
            int s = pref[size][t];
            if (stock[s] > 0) {
                stock[s]--;
                printf("%s", names[s]);
                break;
            }
        }
        printf("\n");
    }
    return 0;
}
