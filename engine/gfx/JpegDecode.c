#include "engine/gfx/JpegDecode.h"

#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <jerror.h>
#include <jpeglib.h>

/* libjpeg's error manager, with the jump target of the error exit. */
struct ErrorManager {
    struct jpeg_error_mgr pub;
    jmp_buf jump;
    int endedEarly; /* the data ran out, or a marker cut the scan short: the library goes on
                       with made-up data */
};

/* Nothing is printed: the loaders try every picture as a JPEG before the other formats, so a
   refusal is the normal answer for them, and a real failure is logged by the caller. */
static void ErrorExit(j_common_ptr cinfo) {
    struct ErrorManager* err = (struct ErrorManager*)cinfo->err;
    longjmp(err->jump, 1);
}

/* Warnings are not shown; the ones that matter end the picture's data: the file's end, or a
   marker inside the scan. Decoding stops there, so a few bytes that declare a huge picture cost
   no more than the rows they hold. */
static void EmitMessage(j_common_ptr cinfo, int level) {
    struct ErrorManager* err = (struct ErrorManager*)cinfo->err;
    if (level < 0) {
        if (cinfo->err->msg_code == JWRN_JPEG_EOF || cinfo->err->msg_code == JWRN_HIT_MARKER)
            err->endedEarly = 1;
        cinfo->err->num_warnings++;
    }
}

int marovane_decode_jpeg(const unsigned char* data, size_t size, int maxSide, long long maxPixels,
                         unsigned char** pixels, int* width, int* height) {
    struct jpeg_decompress_struct cinfo;
    struct ErrorManager err;
    unsigned char* volatile out = NULL;
    JSAMPARRAY row;
    size_t stride;
    int w, h;

    *pixels = NULL;
    *width = 0;
    *height = 0;
    if (!data || size == 0) return 0;
    memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = ErrorExit;
    err.pub.emit_message = EmitMessage;
    err.endedEarly = 0;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        free(out);
        return 0;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, (unsigned long)size);
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    if (cinfo.image_width == 0 || cinfo.image_height == 0 ||
        cinfo.image_width > (unsigned)maxSide || cinfo.image_height > (unsigned)maxSide ||
        (long long)cinfo.image_width * (long long)cinfo.image_height > maxPixels) {
        jpeg_destroy_decompress(&cinfo);
        return 0;
    }
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 3) {
        jpeg_destroy_decompress(&cinfo);
        return 0;
    }
    w = (int)cinfo.output_width;
    h = (int)cinfo.output_height;
    stride = (size_t)w * 3;
    out = (unsigned char*)calloc((size_t)h, stride);
    if (!out) {
        jpeg_destroy_decompress(&cinfo);
        return 0;
    }
    row = (*cinfo.mem->alloc_sarray)((j_common_ptr)&cinfo, JPOOL_IMAGE, (JDIMENSION)stride, 1);
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = (int)cinfo.output_scanline;
        unsigned char* dst;
        int x;
        if (jpeg_read_scanlines(&cinfo, row, 1) != 1) break;
        if (err.endedEarly) break; /* rows from here on are made up: they stay black */
        dst = out + (size_t)(h - 1 - y) * stride;
        for (x = 0; x < w; ++x) {
            dst[x * 3 + 0] = row[0][x * 3 + 2];
            dst[x * 3 + 1] = row[0][x * 3 + 1];
            dst[x * 3 + 2] = row[0][x * 3 + 0];
        }
    }
    if (cinfo.output_scanline >= cinfo.output_height && !err.endedEarly)
        jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    *pixels = out;
    *width = w;
    *height = h;
    return 1;
}
