// Doubling queue: a queue starts with Ambrelt, Bostrey, Cavila, Dravonek, Elvaquo, and every name
// taken from the front goes back to the end twice. Reads n (n >= 1, 64-bit) and prints the n-th
// name taken, with a newline. In stage r (from 0) each name is taken 2^r times in a row, so the
// stage and the place in it are found arithmetically.
// Cost: at most 61 stages.
#include <cstdio>

const char *names[5] = {"Ambrelt", "Bostrey", "Cavila", "Dravonek", "Elvaquo"};
long long n;  // the instance, as read

int main() {
    if (scanf("%lld", &n) != 1) return 0;
    long long a = 1;  // group size of the stage
    long long s = 0;  // names taken before the stage
    for (;;) {
        // 128-bit: for n near 2^63 the total after the last stage passes 2^63.
        __int128 t = (__int128)s + 5 * (__int128)a;
        if (t >= n) break;
        s = (long long)t;
        a = 2 * a;
    }
    long long q = (n - s) / a + ((n - s) % a != 0 ? 1 : 0);  // 1..5
    puts(names[q - 1]);
    return 0;
}
