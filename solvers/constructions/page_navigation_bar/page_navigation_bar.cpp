// Page navigation bar: the navigation line of a site with n pages (3 <= n <= 100) when page p is
// open: pages p - k .. p + k that exist, the current one in parentheses, "<< " in front when page 1
// is not shown and ">>" at the end when page n is not shown.
// Input: "n p k". Output: one line, no newline. Cost: O(k).
#include <cstdio>

int main() {
    int n, p, k;
    if (scanf("%d %d %d", &n, &p, &k) != 3) return 0;
    for (long long i = (long long)p - k; i <= (long long)p + k; i++) {
        if (i == (long long)p - k && i > 1) printf("<< ");
        if (i >= 1 && i <= n) printf(i == p ? "(%lld) " : "%lld ", i);
        if (i == n) break;  // page n is shown: no ">>"
        if (i == (long long)p + k) printf(">>");
    }
    return 0;
}
