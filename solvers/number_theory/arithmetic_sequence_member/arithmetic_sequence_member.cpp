// Membership in an arithmetic sequence: decides whether b = a + k*c for some integer k >= 0.
// Input: "a b c" with |a|, |b|, |c| <= 10^9. Output: "YES" or "NO", no newline.
// Cost: a walk of up to |b - a| / |c| terms (10^9 at the limits with |c| = 2).
#include <cstdio>

int a, b, c;  // the instance, as read

static bool member() {
    if (c == 0) return b == a;
    if (c == 1) return b >= a;
    if (c == -1) return b <= a;
    // The running term is 64-bit so that no 32-bit input can make it wrap.
    if (c > 1)
        for (long long s = a; s <= b; s += c)
            if (s == b) return true;
    if (c < -1)
        for (long long s = a; s >= b; s += c)
            if (s == b) return true;
    return false;
}

int main() {
    if (scanf("%d%d%d", &a, &b, &c) != 3) return 0;
    printf(member() ? "YES" : "NO");
    return 0;
}
