// Subsets with at least four of one kind and one of the other: the number of t-element subsets of
// n things of one kind and m of another holding at least 4 of the first and 1 of the second,
// sum over i = 4 .. t - 1 of B(n, i) * B(m, t - i). Input: "n m t". Output: the count, no newline.
// Cost: O(t^2) multiplications.
#include <cstdio>

// Binomial coefficient B(n, k); each partial product is itself a binomial, so divisions are exact.
unsigned long long combinaison(short n, short k) {
    if (n < k) return 0;
    if (n == 0 && k == 0) return 1;
    unsigned __int128 r = 1;  // 128-bit so that r * n cannot wrap before the division
    for (short i = 1; i <= k; i++) {
        r = r * (unsigned)n / (unsigned)i;
        n--;
    }
    return (unsigned long long)r;
}

int main() {
    short n, m, t;
    if (scanf("%hd%hd%hd", &n, &m, &t) != 3) return 0;
    unsigned long long sum = 0;
    for (short i = 4; i < t; i++) sum += combinaison(n, i) * combinaison(m, t - i);
    printf("%llu", sum);
    return 0;
}
