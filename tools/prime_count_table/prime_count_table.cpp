// Prime-count table generator: prints pi(B * 10^8) for B = 0 ... 999 as the body of a C++
// initializer (eight values a line), the constant table `b` of four_divisor_count.
// Method: one segmented sieve of Eratosthenes over the odd numbers below 999 * 10^8, in segments
// of 10^6 numbers (so every multiple of 10^8 is a segment boundary); the multiples of 3, 5, 7,
// 11 and 13 are copied in from a repeating pattern, the other primes up to 316227 mark their
// odd multiples from p * p on. Cost: about 5 * 10^10 odd numbers, a few minutes on one core;
// memory under 2 MB.
// Usage: prime_count_table [rows] > table.txt   (rows defaults to 1000; reads no input)
#include <cstdio>
#include <cstring>
#include <vector>

static const long long BLOCK = 100000000LL;  // 10^8: the table's step
static const int ROWS = 1000;
static const int SEG = 1000000;                     // numbers per segment, divides 10^8
static const int HALF = SEG / 2;                    // odd numbers per segment
static const int ROOT = 316227;                     // floor(sqrt(999 * 10^8)) is below this
static const int PERIOD = 3 * 5 * 7 * 11 * 13;      // period of the pattern in odd indices

int main(int argc, char** argv) {
    int rows = ROWS;  // an optional argument asks for fewer rows, for a quick look
    if (argc > 1 && (sscanf(argv[1], "%d", &rows) != 1 || rows < 1 || rows > ROWS)) {
        fprintf(stderr, "usage: prime_count_table [rows, 1..%d]\n", ROWS);
        return 2;
    }
    // Primes up to ROOT by a plain sieve.
    std::vector<char> comp(ROOT + 1, 0);
    std::vector<int> primes;
    for (int i = 2; i <= ROOT; i++) {
        if (comp[i]) continue;
        primes.push_back(i);
        for (long long j = (long long)i * i; j <= ROOT; j += i) comp[(size_t)j] = 1;
    }
    // Odd index g stands for the number 2g + 1; p divides it when g = (p - 1) / 2 (mod p).
    std::vector<char> pattern(PERIOD + HALF, 0);
    const int small[5] = {3, 5, 7, 11, 13};
    for (int s : small)
        for (int g = (s - 1) / 2; g < PERIOD + HALF; g += s) pattern[(size_t)g] = 1;
    // Sieving primes from 17 on, with the odd index of the next multiple to mark (from q * q on).
    std::vector<int> sp;
    std::vector<long long> nxt;
    for (int q : primes)
        if (q >= 17) {
            sp.push_back(q);
            nxt.push_back(((long long)q * q - 1) / 2);
        }
    std::vector<unsigned long long> table;
    table.push_back(0);  // pi(0)
    std::vector<unsigned char> seg(HALF);
    unsigned long long count = 0;
    size_t active = 0;  // sieving primes whose square lies below the current segment's end
    const long long limit = BLOCK * (rows - 1);
    for (long long lo = 0; lo < limit; lo += SEG) {
        long long g0 = lo / 2;
        memcpy(seg.data(), pattern.data() + g0 % PERIOD, HALF);
        while (active < sp.size() && (long long)sp[active] * sp[active] < lo + SEG) active++;
        for (size_t j = 0; j < active; j++) {
            int step = sp[j];
            long long t = nxt[j] - g0;
            for (; t < HALF; t += step) seg[(size_t)t] = 1;
            nxt[j] = g0 + t;
        }
        if (lo == 0) {
            seg[0] = 1;                                          // 1 is not prime
            for (int s : small) seg[(size_t)((s - 1) / 2)] = 0;  // the pattern primes themselves
            count += 1;                                          // 2, the only even prime
        }
        unsigned long long marked = 0;
        for (int i = 0; i < HALF; i++) marked += seg[(size_t)i];
        count += (unsigned long long)HALF - marked;
        if ((lo + SEG) % BLOCK == 0) table.push_back(count);  // pi((lo + SEG) - 1) = pi(lo + SEG)
    }
    for (int r = 0; r < rows; r++)
        printf("%s%llu,%s", r % 8 == 0 ? "    " : " ", table[(size_t)r], (r % 8 == 7 || r == rows - 1) ? "\n" : "");
    return 0;
}
