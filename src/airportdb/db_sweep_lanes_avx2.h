// The soundness test's lanes with AVX2, for the line sweep's loop (db_sweep_loop.h): 32 bytes at a time, a
// lane set being a vector whose bytes not zero are in the set, tested once for the 64. db_line_sweep.cpp
// includes it in the AVX2 kernel and in the AVX-512 one, where it costs less than compares into masks.
// No include guard: it is meant to be read again, inside a namespace compiled for AVX2 or wider.

constexpr size_t Width = 32;
using Lanes = __m256i;
inline Lanes Load(const char* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
inline Lanes Equal(const Lanes& v, char c) {
    return _mm256_cmpeq_epi8(v, _mm256_set1_epi8(c));
}
// Below 0xA0: what is left of 0xA0 less the byte, not below zero, is not zero.
inline Lanes BelowKept(const Lanes& v) {
    return _mm256_subs_epu8(_mm256_set1_epi8(static_cast<char>(0xA0)), v);
}
inline Lanes Or(const Lanes& a, const Lanes& b) {
    return _mm256_or_si256(a, b);
}
inline Lanes And(const Lanes& a, const Lanes& b) {
    return _mm256_and_si256(a, b);
}
inline Lanes AndNot(const Lanes& a, const Lanes& b) {
    return _mm256_andnot_si256(a, b);
}
inline bool None(const Lanes& lanes) {
    return _mm256_testz_si256(lanes, lanes);
}
inline void ZeroUpper() {
    _mm256_zeroupper();
}
