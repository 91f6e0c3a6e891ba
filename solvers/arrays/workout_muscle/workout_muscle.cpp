// Workout muscle: reads n exercises (1 <= n <= 30) with their repetition counts; exercises train
// chest, biceps and back in turn, starting with chest. Prints the muscle with the strictly
// largest total ("chest", "biceps" or "back"), with no newline after it.
// Cost: one pass over at most 30 counts.
#include <cstdio>

int n;
int a[30];  // capacity: n <= 30
long long chest, biceps, back;  // sums of up to ten 32-bit counts, so 64-bit

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0 || n > 30) { fprintf(stderr, "n = %d is outside 0..30\n", n); return 2; }
    for (int i = 0; i < n; i++) scanf("%d", &a[i]);
    for (int i = 0; i < n; i += 3) chest += a[i];
    for (int i = 1; i < n; i += 3) biceps += a[i];
    for (int i = 2; i < n; i += 3) back += a[i];
    if (chest > biceps && chest > back) printf("chest");
    if (biceps > chest && biceps > back) printf("biceps");
    if (back > chest && back > biceps) printf("back");
    return 0;
}
