// Numbers with exactly one zero bit: counts the integers in [a, b] whose binary form (no leading
// zeros) holds exactly one 0 digit. Input: "a b" with 1 <= a <= b < 2^60 - 2. Output: the count,
// no newline. Cost: a table of the 1770 such numbers below 2^60, built and scanned once.
#include <cstdio>

long long v[2000];  // every number of at most 60 bits with exactly one zero bit, increasing
int filled;         // entries of v in use (1770)
long long a, b;     // the instance, as read

int main() {
    if (scanf("%lld %lld", &a, &b) != 2) return 0;
    // Bits 0..j set except bit z; a lower zero gives a larger number, a higher top bit larger still.
    for (int j = 0; j < 60; j++)
        for (int z = j - 1; z >= 0; z--)
            v[filled++] = ((2LL << j) - 1) ^ (1LL << z);
    int i = 0;
    while (i < filled && v[i] < a) i++;
    int count = 0;
    while (i < filled && v[i] <= b) {
        count++;
        i++;
    }
    printf("%d", count);
    return 0;
}
