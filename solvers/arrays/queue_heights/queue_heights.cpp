// Queue heights: a queue and distinct heights 1..n for n people so that each has as many
// taller people in front as they state, or -1 when no arrangement exists.
// Keywords: queue reconstruction, heights, taller people in front, arrangement, sorting, restore
// the queue, reconstruct the order.
// Input: n, 1 <= n <= 3000, then n records "name count": a name of 1 to 10 characters without
// white space, and a count 0 <= c <= 2^31-1 of taller people in front.
// Output: "-1" and a newline when no arrangement exists, otherwise n lines "name height" from
// the front of the queue, each ended by a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: people sorted by count, descending (the largest count gets the smallest height); the
// queue is built by moving each person backwards, tallest first, past as many taller people as
// it counts.
// Cost: quicksort, then a quadratic queue build (about n^2 steps at worst).
#include <cstdio>
#include <cstdlib>
#include <cstring>

char *s[3000];  // names, each in its own 11-byte buffer; capacity: n <= 3000
int a[3000];    // counts, kept in step with s

// Sorts a[first..last] (and s with it) by count, descending.
void sort(int first, int last) {
    if (first >= last) return;
    int pivot = a[(first + last) / 2];
    int i = first, j = last;
    while (i <= j) {
        if (a[i] > pivot) {
            i++;
        } else if (a[j] < pivot) {
            j--;
        } else {
            char *ts = s[i];
            s[i] = s[j];
            s[j] = ts;
            int ta = a[i];
            a[i] = a[j];
            a[j] = ta;
            i++;
            j--;
        }
    }
    sort(i, last);
    sort(first, j);
}

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "queue_heights: %s\n", what);
    exit(2);
}

int main() {
    int n;
    int queue[3002];  // person indices (sorted positions), front first
    long long v;      // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &v) != 1) refuse("expected the number of people n");
    if (v < 1 || v > 3000) {
        fprintf(stderr, "queue_heights: n = %lld is outside 1..3000\n", v);
        exit(2);
    }
    n = (int)v;
    for (int i = 0; i < n; i++) {
        char name[12];  // one byte more than a name may hold, so that a longer one is seen
        if (scanf("%11s%lld", name, &v) != 2) refuse("expected n records \"name count\"");
        if (strlen(name) > 10) refuse("a name is longer than 10 characters");
        if (v < 0 || v > 2147483647LL) {
            fprintf(stderr, "queue_heights: count %lld is outside 0..2^31-1\n", v);
            exit(2);
        }
        s[i] = (char *)malloc(11);
        if (s[i] == nullptr) refuse("no memory for a name");
        strcpy(s[i], name);
        a[i] = (int)v;
    }
    sort(0, n - 1);
    // Person q is the (q+1)-th shortest: only the n - q - 1 people after it are taller.
    for (int q = 0; q < n; q++)
        if (a[q] > n - q - 1) {
            puts("-1");
            return 0;
        }
    for (int i = 0; i < n; i++) queue[i] = i;
    for (int q = n - 1; q >= 0; q--) {
        int r = 0;
        while (queue[r] != q) r++;
        // Everyone behind q is taller at this point, so q ends with a[q] taller people in front.
        for (; a[q] > 0; a[q]--) {
            int t = queue[r];
            queue[r] = queue[r + 1];
            queue[r + 1] = t;
            r++;
        }
    }
    for (int i = 0; i < n; i++) printf("%s %d\n", s[queue[i]], queue[i] + 1);
    return 0;
}
