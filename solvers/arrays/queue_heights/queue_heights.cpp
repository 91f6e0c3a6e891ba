// Queue heights: n people each state how many taller people stand in front of them; arranges
// them in a queue with distinct heights 1..n so every count holds, or prints "-1". People are
// sorted by count, descending (the largest count gets the smallest height), and the queue is
// built by moving each person backwards, tallest first, past as many taller people as it counts.
// Input: n (1 <= n <= 3000), then n records "name count" (names of at most 10 characters).
// Output: "-1\n", or n lines "name height\n" from the front of the queue.
// Cost: quicksort, then a quadratic queue build (about n^2 steps at worst).
#include <cstdio>
#include <cstdlib>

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

int main() {
    int n;
    int queue[3002];  // person indices (sorted positions), front first
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0 || n > 3000) {
        fprintf(stderr, "n = %d is outside 0..3000\n", n);
        return 2;
    }
    for (int i = 0; i < n; i++) {
        s[i] = (char *)malloc(11);
        if (s[i] == nullptr) {
            fprintf(stderr, "no memory for name %d\n", i + 1);
            return 2;
        }
        s[i][0] = '\0';
        scanf("%10s%d", s[i], &a[i]);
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
