// Remove one hold: n holds (3 <= n <= 100) have strictly increasing heights up to 1000; one hold
// other than the first and the last is removed, and the difficulty is the largest gap between
// neighbouring holds. Removing hold j joins its gaps into h[j+1] - h[j-1], so the least
// difficulty is the larger of the greatest gap and the smallest joined gap.
// Input: n, then the n heights. Output: the least difficulty, with no newline. Cost: O(n).
#include <cstdio>

int n;
int x[101];  // heights at positions 1..n

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0 || n > 100) {
        fprintf(stderr, "n = %d is outside 0..100\n", n);
        return 2;
    }
    int maxGap = 0, minJoined = 1001;  // 1001 is above any joined gap
    for (int i = 1; i <= n; i++) {
        if (scanf("%d", &x[i]) != 1) break;
        if (i > 1 && x[i] - x[i - 1] > maxGap) maxGap = x[i] - x[i - 1];
        if (i > 2 && x[i] - x[i - 2] < minJoined) minJoined = x[i] - x[i - 2];
    }
    printf("%d", maxGap > minJoined ? maxGap : minJoined);
    return 0;
}
