// Photo vote winner: the photo with the most likes; among photos tied on that count, the one
// whose last like came first (it reached the winning count earliest).
// Keywords: likes, voting, most popular photo, tie break, earliest to reach, tally.
// Input: an integer n, 1 <= n <= 99999999, then n photo identifiers, each 1..1000000.
// Output: the winner's identifier with "%d" and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: one record per identifier (count and latest like) replaces a sort; the input is read in
// blocks of 1 MB and its numbers converted by hand, as "%d" reads them; likes reach the records a
// batch at a time, grouped by identifier block so that the updates stay within a cache.
// Cost: O(n + 1000000) time, about 700 MB of input at the limits, read at several hundred MB/s;
// 8 MB of records, 12 MB of batch tables and 1 MB of buffer.
#include <cstdio>
#include <cstdlib>

struct Photo {
    int likes;   // number of likes
    int latest;  // 1-based position of the latest like
};

Photo a[1000005];  // indexed by identifier, used at 1..1000000; the index is the identifier

// Likes are applied to the records a batch at a time, grouped by blocks of 65536 identifiers, so
// that each group's updates stay inside 512 KB of records instead of roaming over all 8 MB.
const int BATCH = 1 << 20;
const int GROUP_SHIFT = 16;
const int GROUPS = (1000000 >> GROUP_SHIFT) + 1;
int batchId[BATCH];  // identifiers of the batch's likes, in input order
struct Like {
    int id, position;
};
Like grouped[BATCH];  // the same likes, grouped by identifier block, in input order within a group

// Counts the batch's likes, the first of which is at position firstPosition. Within a group the
// positions rise, so the last like written to a record is its latest.
static void applyBatch(int count, int firstPosition) {
    int start[GROUPS + 1] = {0};
    for (int i = 0; i < count; i++) start[(batchId[i] >> GROUP_SHIFT) + 1]++;
    for (int g = 0; g < GROUPS; g++) start[g + 1] += start[g];
    for (int i = 0; i < count; i++) grouped[start[batchId[i] >> GROUP_SHIFT]++] = {batchId[i], firstPosition + i};
    for (int j = 0; j < count; j++) {
        a[grouped[j].id].likes++;
        a[grouped[j].id].latest = grouped[j].position;
    }
}

char buf[(1 << 20) + 1];   // standard input, one block at a time, and a sentinel byte after it
char *p = buf, *end = buf;  // the next unread byte and the end of the block

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "photo_vote_winner: %s\n", what);
    exit(2);
}

// Reads the next block; false at the end of input. The sentinel 0 after the block is neither white
// space nor a digit, so the scanning loops below stop there and come back here.
static bool refill() {
    size_t got = fread(buf, 1, sizeof buf - 1, stdin);
    p = buf;
    end = buf + got;
    *end = 0;
    return got > 0;
}

static inline bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
static inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads an integer as "%lld" does: white space, an optional sign, digits. False when no digits
// come. A value of 10^18 or more in magnitude is held at +-10^18, which every range check refuses.
static inline bool readInteger(long long &v) {
    for (;;) {
        while (isSpace(*p)) p++;
        if (p != end) break;
        if (!refill()) return false;
    }
    bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        if (++p == end && !refill()) return false;
    if (!isDigit(*p)) return false;
    v = 0;
    for (;;) {  // a number may run on into the next block
        for (; isDigit(*p); p++) v = v < 100000000000000000LL ? v * 10 + (*p - '0') : 1000000000000000000LL;
        if (p != end || !refill()) break;
    }
    if (negative) v = -v;
    return true;
}

int main() {
    long long n;  // read wide so that 4294967297 cannot wrap into range
    if (!readInteger(n)) refuse("expected an integer n");
    if (n < 1 || n > 99999999) {
        fprintf(stderr, "photo_vote_winner: n = %lld is outside 1..99999999\n", n);
        return 2;
    }
    int inBatch = 0;  // likes read but not yet counted
    for (int i = 1; i <= n; i++) {
        long long x;
        if (!readInteger(x)) {
            fprintf(stderr, "photo_vote_winner: expected %lld likes, like %d is missing\n", n, i);
            return 2;
        }
        if (x < 1 || x > 1000000) {
            fprintf(stderr, "photo_vote_winner: photo %lld is outside 1..1000000\n", x);
            return 2;
        }
        batchId[inBatch++] = (int)x;
        if (inBatch == BATCH) applyBatch(inBatch, i - BATCH + 1), inBatch = 0;
    }
    applyBatch(inBatch, (int)n - inBatch + 1);
    int best = a[1].likes;
    for (int x = 2; x <= 1000000; x++)
        if (a[x].likes > best) best = a[x].likes;
    int winner = 1, first = 100000000;  // first: smallest latest-like position among the best
    for (int x = 1; x <= 1000000; x++)
        if (a[x].likes == best && a[x].latest < first) {
            winner = x;
            first = a[x].latest;
        }
    printf("%d\n", winner);
    return 0;
}
