// Mugs into a cup: whether all mugs of water but one can be emptied into a cup without
// overflowing it.
// Keywords: mugs, cup, pouring water, sum minus maximum, game with friends, volumes, pour water,
// cup volume, overflow, all but one mug.
// Input: "n s", 2 <= n <= 2^31-1, 1 <= s <= 2^31-1, then n volumes, each -99 <= a <= 2^31-1.
// Output: "YES" when the sum of the volumes minus the largest is at most s, else "NO"; a
// newline follows.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: leaving the largest mug is best; the volumes are not stored, the sum is 64-bit.
// Cost: one pass over the n volumes.
#include <cstdio>
#include <cstdlib>

int n, s;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "mugs_into_cup: %s\n", what);
    exit(2);
}

int main() {
    long long vn, vs;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld%lld", &vn, &vs) != 2) refuse("expected two integers n s");
    if (vn < 2 || vn > 2147483647LL) {
        fprintf(stderr, "mugs_into_cup: n = %lld is outside 2..2^31-1\n", vn);
        exit(2);
    }
    if (vs < 1 || vs > 2147483647LL) {
        fprintf(stderr, "mugs_into_cup: s = %lld is outside 1..2^31-1\n", vs);
        exit(2);
    }
    n = (int)vn, s = (int)vs;
    long long sum = 0;   // 64-bit: n volumes of up to 2^31 - 1 each overflow 32 bits
    int largest = -100;  // below every volume
    for (int i = 0; i < n; i++) {
        long long lv;
        if (scanf("%lld", &lv) != 1) refuse("expected n volumes");
        // The largest volume starts at -100, so every volume must lie above it.
        if (lv < -99 || lv > 2147483647LL) {
            fprintf(stderr, "mugs_into_cup: volume %lld is outside -99..2^31-1\n", lv);
            exit(2);
        }
        int v = (int)lv;
        sum += v;
        if (v > largest) largest = v;
    }
    if (s < sum - largest)
        puts("NO");
    else
        puts("YES");
    return 0;
}
