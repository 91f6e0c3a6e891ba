// Workout muscle: which muscle a cyclic workout trains most, the exercises training chest,
// biceps and back in turn.
// Keywords: workout, exercises, repetitions, chest biceps back, cyclic sum, gym, which muscle
// trains most.
// Input: n, 1 <= n <= 30, then n repetition counts, each an integer in -2^31..2^31-1, such
// that one of the three totals is strictly larger than both others.
// Output: "chest", "biceps" or "back", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the totals of positions 0, 3, 6, ...; 1, 4, ...; 2, 5, ..., summed in 64 bits.
// Cost: one pass over at most 30 counts.
#include <cstdio>
#include <cstdlib>

int n;
int a[30];                      // capacity: n <= 30
long long chest, biceps, back;  // sums of up to ten 32-bit counts, so 64-bit

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "workout_muscle: %s\n", what);
    exit(2);
}

int main() {
    long long v;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &v) != 1) refuse("expected the exercise count n");
    if (v < 1 || v > 30) {
        fprintf(stderr, "workout_muscle: n = %lld is outside 1..30\n", v);
        exit(2);
    }
    n = (int)v;
    for (int i = 0; i < n; i++) {
        if (scanf("%lld", &v) != 1) refuse("expected n repetition counts");
        if (v < -2147483648LL || v > 2147483647LL) {
            fprintf(stderr, "workout_muscle: count %lld is outside the 32-bit range\n", v);
            exit(2);
        }
        a[i] = (int)v;
    }
    for (int i = 0; i < n; i += 3) chest += a[i];
    for (int i = 1; i < n; i += 3) biceps += a[i];
    for (int i = 2; i < n; i += 3) back += a[i];
    int leaders = (chest > biceps && chest > back) + (biceps > chest && biceps > back) +
                  (back > chest && back > biceps);
    if (leaders != 1) refuse("no single muscle has the largest total");
    if (chest > biceps && chest > back) printf("chest");
    if (biceps > chest && biceps > back) printf("biceps");
    if (back > chest && back > biceps) printf("back");
    return 0;
}
