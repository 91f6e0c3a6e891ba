// Doubling queue: the n-th name taken from a queue that starts Ambrelt, Bostrey, Cavila, Dravonek,
// Elvaquo, where every name taken from the front goes back to the end twice.
// Keywords: doubling queue, cloning queue, who is n-th, name at position, queue simulation, queue
// where each person doubles, queue of names, cloning, each goes back twice.
// Input: one integer n, 1 <= n <= 2^63 - 1.
// Output: the name followed by a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: in stage r (from 0) each name is taken 2^r times in a row, so the stage and the place
// in it are found arithmetically.
// Cost: at most 61 stages.
#include <cerrno>
#include <cstdio>

const char *names[5] = {"Ambrelt", "Bostrey", "Cavila", "Dravonek", "Elvaquo"};
long long n;  // the instance, as read

int main() {
    errno = 0;  // "%lld" saturates a number beyond 64 bits and reports it with ERANGE
    if (scanf("%lld", &n) != 1 || errno == ERANGE) {
        fprintf(stderr, "doubling_queue: expected one integer n, 1 <= n <= 2^63 - 1\n");
        return 2;
    }
    if (n < 1) {  // there is no 0th or negative name; q would index before the table
        fprintf(stderr, "doubling_queue: n = %lld is below 1\n", n);
        return 2;
    }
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
