/* The libjpeg encoder behind a plain C interface: the library's error exit jumps, so the code
   that calls it is C and owns no object with a destructor. */
#ifndef MAROVANE_JPEG_ENCODE_H
#define MAROVANE_JPEG_ENCODE_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Encodes width x height pixels of `components` bytes each (3: R, G, B; 1: grey), rows
   top-down. On success *out is a malloc'ed buffer of *outSize bytes that the caller frees. */
int marovane_encode_jpeg(const unsigned char* pixels, int width, int height, int components,
                         int quality, unsigned char** out, unsigned long* outSize);

#ifdef __cplusplus
}
#endif

#endif
