// Next prime check: reads a prime n <= 47 and an integer m with n < m < 53 and prints "YES"
// when m is the prime that immediately follows n, otherwise "NO"; no newline follows.
// An n that is not in the prime table gets one line on standard error and exit status 2.
// Cost: a scan of a 20-entry table.
#include <cstdio>

// The primes below 50, then zeros: the entry after 47 is 0.
int primes[20] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 0, 0, 0, 0, 0};
int n, m;  // the instance, as read

int main() {
    if (scanf("%d %d", &n, &m) != 2) return 0;
    int i = 0;
    while (i < 20 && primes[i] != n) i++;
    // The entry after n must lie inside the table.
    if (i + 1 >= 20) {
        fprintf(stderr, "n = %d is not one of the primes 2..47\n", n);
        return 2;
    }
    printf(primes[i + 1] == m ? "YES" : "NO");
    return 0;
}
