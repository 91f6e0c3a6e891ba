// Next number with eight: reads a 64-bit integer a (possibly negative) and prints, with no
// newline, the smallest b >= 1 such that the decimal notation of a + b contains the digit 8
// (sign ignored; 0 has no digits). An eight always appears within twenty steps.
// Cost: at most twenty steps of at most twenty digits each.
#include <cstdio>

long long a;

// Whether j has a decimal digit 8; a negative j shows its digits as negative remainders.
bool hasEight(__int128 j) {
    for (; j != 0; j /= 10)
        if (j % 10 == 8 || j % 10 == -8) return true;
    return false;
}

int main() {
    if (scanf("%lld", &a) != 1) return 0;
    // 128-bit candidates: a + b may pass the 64-bit range when a is near it.
    long long steps = 1;
    for (__int128 j = (__int128)a + 1; !hasEight(j); j++) steps++;
    printf("%lld", steps);
    return 0;
}
