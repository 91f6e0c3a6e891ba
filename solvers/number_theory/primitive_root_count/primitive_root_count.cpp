// Primitive root count: reads a prime p and prints, with a newline, how many x in 1..p-1 are
// primitive roots modulo p, by direct search: x counts when none of x^1 .. x^(p-2) is 1 modulo p
// and x^(p-1) is 1 modulo p.
// Cost: about p^2 multiplications modulo p (4 * 10^6 for p = 1999).
#include <cstdio>

long p;  // the instance, as read

int main() {
    if (scanf("%li", &p) != 1) return 0;
    long count = 0;
    for (long x = 1; x <= p; x++) {  // x = p never qualifies: its powers are 0
        long w = 1, flag = 0;
        for (long i = 1; i <= p - 2; i++) {
            w = w * x % p;
            if (w == 1) flag = 1;
        }
        if (!flag && w * x % p == 1) count++;
    }
    printf("%li\n", count);
    return 0;
}
