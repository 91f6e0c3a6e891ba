// Page navigation bar: the navigation line of a site with n pages when page p is open: pages
// p - k .. p + k that exist, the current one in parentheses, "<< " in front when page 1 is not
// shown and ">>" at the end when page n is not shown.
// Keywords: pagination, page numbers, navigation links, previous and next buttons, paging bar,
// navigation bar, << and >>, page buttons, current page in brackets.
// Input: n p k, 3 <= n <= 100, 1 <= p <= n, 1 <= k <= n.
// Output: one line, no newline: "<< " (optional), each shown page with "%d " ("(%d) " for page
// p), then ">>" (optional).
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: one pass over pages p - k .. p + k: the pages inside 1..n are printed, "<< " before them
// when the first shown page is past 1, ">>" after them when page n is not reached.
// Cost: O(k).
#include <cstdio>
#include <cstdlib>

// Reads one integer in lo..hi, wide so that a number too long for 32 bits cannot wrap into range;
// refuses a missing, unreadable or out-of-range value (one line on standard error, exit status 2).
static int readInt(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "page_navigation_bar: expected three integers n p k\n");
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "page_navigation_bar: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    int n = readInt("n", 3, 100);
    int p = readInt("p", 1, n);
    int k = readInt("k", 1, n);
    for (int i = p - k; i <= p + k; i++) {
        if (i == p - k && i > 1) printf("<< ");
        if (i >= 1 && i <= n) printf(i == p ? "(%d) " : "%d ", i);
        if (i == n) break;  // page n is shown: no ">>"
        if (i == p + k) printf(">>");
    }
    return 0;
}
