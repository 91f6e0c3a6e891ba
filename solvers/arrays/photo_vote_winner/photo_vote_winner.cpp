// Photo vote winner: the photo with the most likes; among photos tied on that count, the one
// whose last like came first (it reached the winning count earliest).
// Keywords: likes, voting, most popular photo, tie break, earliest to reach, tally, most likes,
// photo contest, first to reach, winner photo.
// Input: an integer n, 1 <= n <= 99999999, then n photo identifiers, each 1..1000000.
// Output: the winner's identifier with "%d" and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: one record per identifier (count and latest like) replaces a sort; the input is read in
// blocks of 1 MB and its numbers converted by hand, as "%d" reads them; likes wait in lists by
// identifier block and reach the records a list at a time, so that the updates stay in a cache.
// Cost: O(n + 1000000) time, about 700 MB of input at the limits, read at several hundred MB/s;
// 8 MB of records, 8 MB of waiting likes and 1 MB of buffer.
#include <cstdio>
#include <cstdlib>

struct Photo {
    int likes;   // number of likes
    int latest;  // 1-based position of the latest like
};

Photo a[1000005];  // indexed by identifier, used at 1..1000000; the index is the identifier

// Likes wait in one list per block of 65536 identifiers and reach the records a full list at a
// time, so that each list's updates stay inside 512 KB of records instead of roaming over 8 MB.
const int GROUP_SHIFT = 16;
const int GROUPS = (1000000 >> GROUP_SHIFT) + 1;
const int PENDING = 1 << 16;  // capacity of each list
struct Like {
    int id, position;
};
Like pending[GROUPS][PENDING];  // likes not yet counted, in input order within each list
int pendingCount[GROUPS];

// Counts the likes waiting in list g. Positions rise along a list and from one list-full to the
// next, so the last like written to a record is its latest.
static void applyGroup(int g) {
    for (int j = 0; j < pendingCount[g]; j++) {
        a[pending[g][j].id].likes++;
        a[pending[g][j].id].latest = pending[g][j].position;
    }
    pendingCount[g] = 0;
}

char buf[(1 << 20) + 1];    // standard input, one block at a time, and a sentinel byte after it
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

static inline bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}
static inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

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
        for (; isDigit(*p); p++)
            v = v < 100000000000000000LL ? v * 10 + (*p - '0') : 1000000000000000000LL;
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
        int g = (int)x >> GROUP_SHIFT;
        pending[g][pendingCount[g]++] = {(int)x, i};
        if (pendingCount[g] == PENDING) applyGroup(g);
    }
    for (int g = 0; g < GROUPS; g++) applyGroup(g);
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
