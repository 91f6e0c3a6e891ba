/* scanf's floating conversions for the WebAssembly build, read as the native C library reads them.
 *
 * The native library (glibc) reads "%lf", "%f" and the other floating conversions in two steps:
 * it takes characters from the stream as long as they can continue a number, then converts what
 * it took with strtod, and the characters it took stay consumed even where strtod stops short.
 * So "1e", "1e+" and "0x1p" read as 1 with the exponent's letter and sign gone, "1e 5" as 1
 * before " 5", "0x." as 0, "-nan" as a negative NaN, "nan(" as NaN before the '('. The
 * WebAssembly C library (musl) reads with one routine, __floatscan(f, prec, pok), that gives up
 * where the number turns out incomplete: "1e", "0x1p", "nan(" and "0x." are matching failures
 * there, and a NaN loses its sign. scanf calls it with pok = 0, strtod and its kin with pok = 1.
 * The wasm preset links every solver with --wrap=__floatscan, which sends every call here (those
 * from inside the C library too): scanf's calls take the characters as glibc's scanf takes them
 * and convert them with the library's own strtof, strtod or strtold (correctly rounded, as
 * glibc's); every other call goes through unchanged. A refusal consumes what glibc's consumes.
 * "%Lf" still reads into this build's 128-bit long double, where the native one has 80 bits.
 *
 * The characters come through musl's own stream helpers (shgetc.h): they keep the field width
 * and the count of consumed characters that scanf then checks (none: a matching failure).
 * This file is C, for that internal header. */
#include <ctype.h>
#include <errno.h>
#include <math.h>
#include <stdlib.h>

#include "shgetc.h"

long double __real___floatscan(FILE *f, int prec, int pok);

/* The characters taken, kept between calls: a number may be millions of digits long. */
static char *text;
static size_t length, capacity;

static void take(int c) {
    if (length + 1 >= capacity) {
        capacity = capacity ? 2 * capacity : 256;
        text = realloc(text, capacity);
        if (!text) abort(); /* as an allocation that fails does in the solvers */
    }
    text[length++] = (char)c;
}

/* A matching failure: scanf sees no character consumed (musl's own way of saying so). */
static long double refuse(FILE *f) {
    shlim(f, 0);
    return 0;
}

/* What the field may still take (-1: no limit), looked at where glibc's scanf looks at it: a
 * leading "0x" makes a hexadecimal number only with room left after the 'x', so "%2lf" reads
 * "0x1" as 0 before the 'x'. Every read is within the width, so musl's limit on the stream (the
 * same width) never ends one first. */
static int width;

static int next(FILE *f) {
    int c = shgetc(f);
    if (width > 0) width--;
    return c;
}

/* Reads the letters "rest" case-insensitively: a letter that differs is consumed, as glibc's
 * scanf consumes it. Returns 0 on a difference or at the end of the field. */
static int word(FILE *f, const char *rest) {
    for (; *rest; rest++) {
        int c;
        if (width == 0 || (c = next(f)) == EOF || tolower(c) != *rest) return 0;
        take(c);
    }
    return 1;
}

long double __wrap___floatscan(FILE *f, int prec, int pok) {
    if (pok) return __real___floatscan(f, prec, pok);
    /* scanf has skipped the white space, seen a character and set the width as the limit. */
    width = f->shlim ? f->shlim : -1;
    length = 0;
    int c = next(f), sign = 0, hex = 0, digit = 0, dot = 0, exponent = 0;
    char e = 'e';
    if (c == '+' || c == '-') {
        take(c);
        sign = 1;
        if (width == 0 || (c = next(f)) == EOF) return refuse(f);
    }
    if (tolower(c) == 'n') { /* "nan", never followed by "(...)" */
        take(c);
        if (!word(f, "an")) return refuse(f);
    } else if (tolower(c) == 'i') { /* "inf", or "infinity" once past "infi" */
        take(c);
        if (!word(f, "nf")) return refuse(f);
        if (width != 0 && (c = next(f)) != EOF) {
            if (tolower(c) != 'i') {
                shunget(f);
            } else {
                take(c);
                if (!word(f, "nity")) return refuse(f);
            }
        }
    } else {
        if (width != 0 && c == '0') {
            take(c);
            c = next(f);
            if (width != 0 && tolower(c) == 'x') {
                take(c);
                hex = 1;
                e = 'p';
                c = next(f);
            } else {
                digit = 1;
            }
        }
        /* Digits (hexadecimal ones before a 'p'), one point, the exponent's letter after a
		 * digit and a sign right after the letter: the first other character stays unread. */
        for (;;) {
            if (isdigit(c) || (hex && !exponent && isxdigit(c))) {
                digit = 1;
            } else if (exponent && text[length - 1] == e && (c == '+' || c == '-')) {
            } else if (digit && !exponent && tolower(c) == e) {
                exponent = dot = 1;
                c = e;
            } else if (!dot && c == '.') {
                dot = 1;
            } else {
                shunget(f);
                break;
            }
            take(c);
            if (width == 0 || (c = next(f)) == EOF) break;
        }
        if ((int)length == sign || (hex && (int)length == sign + 2)) return refuse(f);
    }
    take('\0');
    /* The sign is applied after the conversion, for NaN's sake (musl's strtod drops it). */
    char *start = text + sign, *end;
    int saved = errno;
    long double y = prec == 0   ? strtof(start, &end)
                    : prec == 1 ? strtod(start, &end)
                                : strtold(start, &end);
    if (end == start) { /* "." or "-.": nothing strtod takes (and glibc's sets no errno) */
        errno = saved;
        return refuse(f);
    }
    /* glibc's strtod reports ERANGE for a hexadecimal number past the largest double, where
	 * musl's stays silent ("0x1p1024"). It also does for an inexact subnormal result
	 * ("4.9e-324"), which is not copied here: the reader below computes in double only
	 * (tools/wasm/double_floatscan.py), and no solver looks at errno after reading a real. */
    if (prec < 2 && isinf(y) && tolower(*start) != 'i') errno = ERANGE;
    return text[0] == '-' ? -y : y;
}
