// Neighbour-prime sums: reads n and k (2 <= n <= 1000, k >= 0) and prints "YES" and a newline
// when at least k primes in [2, n] equal the sum of two consecutive primes plus 1
// (13 = 5 + 7 + 1), otherwise "NO" and a newline.
// Cost: trial division of the 1000 candidates for the table, then at most 167 sums tested.
#include <cmath>
#include <cstdio>

int prime[1000];  // the primes <= 1000 in ascending order (168 of them)
int count;        // entries filled
int n, k;         // the instance, as read

// 1 when x is prime: no divisor from 2 up to and including floor(sqrt(x)).
int isPrime(int x) {
    int lim = (int)sqrt((double)x);
    for (int i = 2; i <= lim; i++)
        if (x % i == 0) return 0;
    return 1;
}

void buildPrime() {
    for (int i = 2; i <= 1000; i++)
        if (isPrime(i)) prime[count++] = i;
}

int main() {
    if (scanf("%d %d", &n, &k) != 2) return 0;
    buildPrime();
    int found = 0;
    for (int i = 0; i < count - 1; i++) {
        int s = prime[i] + prime[i + 1] + 1;
        if (s > n) break;  // the sums only grow
        if (isPrime(s)) found++;
    }
    printf(found < k ? "NO\n" : "YES\n");
    return 0;
}
