/*
 * Compresses rows of grey or RGB bytes into a memory buffer through libjpeg. Library errors arrive
 * in ErrorExit, which jumps back into the encoder so that it returns 0 instead of ending the
 * process.
 */
#include "tools/writers/JpegEncode.h"

#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>

#include <jpeglib.h>

/* pub must stay the first member: ErrorExit casts the library's pointer to it back to the whole
   struct. */
struct ErrorManager {
    struct jpeg_error_mgr pub;
    jmp_buf jump;
};

static void ErrorExit(j_common_ptr cinfo) {
    struct ErrorManager* err = (struct ErrorManager*)cinfo->err;
    (*cinfo->err->output_message)(cinfo);
    longjmp(err->jump, 1);
}

int marovane_encode_jpeg(const unsigned char* pixels, int width, int height, int components,
                         int quality, unsigned char** out, unsigned long* outSize) {
    struct jpeg_compress_struct cinfo;
    struct ErrorManager err;
    JSAMPROW row;

    *out = NULL;
    *outSize = 0;
    cinfo.err = jpeg_std_error(&err.pub);
    /* Set after jpeg_std_error, which fills in the default handlers and would overwrite it. */
    err.pub.error_exit = ErrorExit;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        free(*out);
        *out = NULL;
        return 0;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, out, outSize);
    cinfo.image_width = (JDIMENSION)width;
    cinfo.image_height = (JDIMENSION)height;
    cinfo.input_components = components;
    /* The colour space must be known before jpeg_set_defaults, which derives the file's components
       from it. */
    cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    /* jpeg_write_scanlines advances next_scanline, which drives the loop. */
    while (cinfo.next_scanline < cinfo.image_height) {
        row = (JSAMPROW)(pixels + (size_t)cinfo.next_scanline * (size_t)width * (size_t)components);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return 1;
}
