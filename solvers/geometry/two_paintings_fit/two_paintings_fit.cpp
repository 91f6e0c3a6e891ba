// Two paintings fit: decides whether paintings a2 x b2 and a3 x b3, each possibly turned a right
// angle, fit side by side on an A x B board without overlapping or sticking out.
// Input: "A B", "a2 b2", "a3 b3". Output: "YES" or "NO", no newline. Cost: eight tests.
#include <cstdio>

int A, B, a2, b2, a3, b3;

int main() {
    if (scanf("%d %d", &A, &B) != 2 || scanf("%d %d", &a2, &b2) != 2 || scanf("%d %d", &a3, &b3) != 2)
        return 0;
    // Sums in 64 bits so that large sides cannot overflow.
    long long s1 = (long long)a2 + a3, s2 = (long long)b2 + b3;
    long long s3 = (long long)a2 + b3, s4 = (long long)b2 + a3;
    bool fit = (A >= s1 && B >= b2 && B >= b3) || (B >= s1 && A >= b2 && A >= b3) ||
               (A >= s2 && B >= a2 && B >= a3) || (B >= s2 && A >= a2 && A >= a3) ||
               (A >= s3 && B >= a3 && B >= b2) || (B >= s3 && A >= a3 && A >= b2) ||
               (A >= s4 && B >= a2 && B >= b3) || (B >= s4 && A >= a2 && A >= b3);
    printf(fit ? "YES" : "NO");
    return 0;
}
