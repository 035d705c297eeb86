/* The libjpeg decoder behind a plain C interface. The library reports errors by jumping back
   into the decoding function, so that function is C: no object with a destructor can be
   jumped over. */
#ifndef MAROVANE_JPEG_DECODE_H
#define MAROVANE_JPEG_DECODE_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Decodes a JPEG picture in memory to B, G, R bytes, rows bottom-up, into a malloc'ed buffer
   that the caller frees. Pictures wider or taller than maxSide, or with more than maxPixels
   pixels, are refused. A file that ends early keeps the rows decoded before its end and zeros
   below them. Returns 1 on success, 0 on failure (nothing to free then). */
int marovane_decode_jpeg(const unsigned char* data, size_t size, int maxSide, long long maxPixels,
                         unsigned char** pixels, int* width, int* height);

#ifdef __cplusplus
}
#endif

#endif
