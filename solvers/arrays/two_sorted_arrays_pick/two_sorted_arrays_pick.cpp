// Two sorted arrays pick: A (nA values) and B (nB values) are sorted non-decreasingly; prints
// "YES" when k values of A can be chosen all strictly below m chosen values of B, else "NO"
// (printed with puts, so a newline follows). The k smallest of A against the m largest of B is
// the best choice, so only A's k-th value and B's m-th value from the end are compared.
// Input: "nA nB k m" (1 <= k <= nA, 1 <= m <= nB), then A, then B. The arrays are not stored.
// Cost: one pass over nA + nB values.
#include <cstdio>

int nA, nB, k, m;

int main() {
    if (scanf("%d %d %d %d", &nA, &nB, &k, &m) != 4) return 0;
    int keptA = 0, keptB = 0;  // A[k - 1] and B[nB - m]
    for (int i = 0; i < nA; i++) {
        int v;
        if (scanf("%d", &v) != 1) break;
        if (i == k - 1) keptA = v;
    }
    for (int i = 0; i < nB; i++) {
        int v;
        if (scanf("%d", &v) != 1) break;
        if (i == nB - m) keptB = v;
    }
    puts(keptA < keptB ? "YES" : "NO");
    return 0;
}
