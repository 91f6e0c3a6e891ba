// Temperature log check: whether the missing entries of a temperature log can be filled so
// that the whole log has exactly a given minimum and maximum.
// Keywords: temperatures, log, minimum and maximum, missing values, thermometer, check, temperature
// records, fill missing values, required min and max.
// Input: "n m lo hi", 1 <= m < n <= 2^31-1, m <= 110, -2^31 <= lo <= hi <= 2^31-1, then m
// known temperatures, each an integer in -2^31..2^31-1.
// Output: "Correct" or "Incorrect", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: every known temperature must lie within lo..hi, and the n - m missing entries must
// suffice to add whichever bound is not yet present.
// Cost: one pass over at most 110 temperatures.
#include <cstdio>
#include <cstdlib>

int n, m, lo, hi;
int temps[110];  // capacity: m <= 110
int minFound, maxFound;
int found;  // bounds present among the known temperatures, 0..2
int outOfRange;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "temperature_log_check: %s\n", what);
    exit(2);
}

int main() {
    long long vn, vm, vlo, vhi;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld %lld %lld %lld", &vn, &vm, &vlo, &vhi) != 4)
        refuse("expected four integers n m lo hi");
    if (vm < 1 || vm > 110 || vn <= vm || vn > 2147483647LL) {
        fprintf(stderr, "temperature_log_check: n = %lld, m = %lld: need 1 <= m < n, m <= 110\n",
                vn, vm);
        exit(2);
    }
    if (vlo < -2147483648LL || vhi > 2147483647LL || vlo > vhi) {
        fprintf(stderr, "temperature_log_check: lo = %lld, hi = %lld: need lo <= hi, both 32-bit\n",
                vlo, vhi);
        exit(2);
    }
    n = (int)vn, m = (int)vm, lo = (int)vlo, hi = (int)vhi;
    for (int i = 0; i < m; i++) {
        long long v;
        if (scanf("%lld", &v) != 1) refuse("expected m temperatures");
        if (v < -2147483648LL || v > 2147483647LL) {
            fprintf(stderr, "temperature_log_check: temperature %lld is outside the 32-bit range\n",
                    v);
            exit(2);
        }
        temps[i] = (int)v;
    }
    for (int i = 0; i < m; i++) {
        int t = temps[i];
        if (t < lo || t > hi) {
            outOfRange = 1;
            break;
        }
        if (t == lo && !minFound) {
            found++;
            minFound = 1;
        }
        if (t == hi && !maxFound) {  // with lo = hi one temperature counts for both
            found++;
            maxFound = 1;
        }
    }
    if (outOfRange || 2 - found > n - m)
        printf("Incorrect");
    else
        printf("Correct");
    return 0;
}
