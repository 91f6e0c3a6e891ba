// Mugs into a cup: n mugs hold a_1..a_n units of water and a cup holds s. Every mug but one is
// emptied into the cup; leaving the largest is best, so the answer is "YES" when the sum of the
// volumes minus the largest is at most s, else "NO" (printed with puts, so a newline follows).
// Input: "n s", then n volumes. The volumes are not stored. Cost: one pass over the n volumes.
#include <cstdio>

int n, s;

int main() {
    if (scanf("%d%d", &n, &s) != 2) return 0;
    long long sum = 0;  // 64-bit: n volumes of up to 2^31 - 1 each overflow 32 bits
    int largest = -100;  // below every volume
    for (int i = 0; i < n; i++) {
        int v;
        if (scanf("%d", &v) != 1) break;
        sum += v;
        if (v > largest) largest = v;
    }
    if (s < sum - largest)
        puts("NO");
    else
        puts("YES");
    return 0;
}
