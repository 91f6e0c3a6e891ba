// scanf's integer conversions for the WebAssembly build, made as the native C library makes them.
//
// The native library (glibc) reads "%lld", "%d" and the other signed conversions as strtoll
// reads: a number past the 64-bit range becomes LLONG_MAX or LLONG_MIN with errno ERANGE, and
// "%d" then keeps the low 32 bits of that. The WebAssembly C library (musl) reads every integer
// conversion modulo 2^64 instead, without ERANGE below 2^64: "-18446744073709551615" reads as 1,
// 2^63 as LLONG_MIN, so a refusal would name another value, or a number past 64 bits could pass
// as a small one. Both read the characters through the same internal routine, __intscan(f, base,
// pok, lim): scanf calls it with pok = 0 and lim = ULLONG_MAX, strtoll and its kin with pok = 1.
// The wasm preset links every solver with --wrap=__intscan, which sends every call here: scanf's
// calls get strtoll's limit (the routine then saturates at the 64-bit limits and sets ERANGE, as
// strtoll does), every other call goes through unchanged. The solvers read only signed
// conversions; an unsigned one ("%llu") would read like its signed twin here, where the native
// library reads it as strtoull.
#include <climits>
#include <cstdio>

extern "C" unsigned long long __real___intscan(FILE *f, unsigned base, int pok,
                                               unsigned long long lim);

extern "C" unsigned long long __wrap___intscan(FILE *f, unsigned base, int pok,
                                               unsigned long long lim) {
    if (pok == 0 && lim == ULLONG_MAX) lim = (unsigned long long)LLONG_MIN;
    return __real___intscan(f, base, pok, lim);
}
