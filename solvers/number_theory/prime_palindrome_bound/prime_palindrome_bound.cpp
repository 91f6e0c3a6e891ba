// Primes against palindromes: the largest n <= 10^7 with pi(n) <= (p / q) * rub(n), where pi
// counts the primes and rub the decimal palindromes among 1..n (n = 1 always qualifies).
// Input: "p q" (p, q >= 1). Output: n and a newline.
// Cost: a sieve of 10^7 bytes and one digit test per number up to 10^7.
#include <cstdio>

const int N = 10000000;
char NotPrime[N + 1];  // 1 for 0, 1 and every composite up to N

int p, q;  // the instance, as read

void SieveOfEratosthenes() {
    NotPrime[0] = NotPrime[1] = 1;
    for (int i = 2; i <= N; i++)
        if (!NotPrime[i])
            for (int j = 2 * i; j <= N; j += i) NotPrime[j] = 1;
}

int IsPalindromic(int a) {
    if (a <= 9) return 1;
    int digits[12];
    int len = 0;
    for (; a > 0; a /= 10) digits[len++] = a % 10;
    for (int i = 0, j = len - 1; i < j; i++, j--)
        if (digits[i] != digits[j]) return 0;
    return 1;
}

int main() {
    if (scanf("%d %d", &p, &q) != 2) return 0;
    SieveOfEratosthenes();
    long long primes = 0, palindromes = 0;
    int answer = 0;
    // Every number is scanned: the answer is the last one that meets the test.
    for (int i = 1; i <= N; i++) {
        if (!NotPrime[i]) primes++;
        if (IsPalindromic(i)) palindromes++;
        if (q * primes <= p * palindromes) answer = i;
    }
    printf("%d\n", answer);
    return 0;
}
