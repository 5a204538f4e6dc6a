// Run by the build: turns a bitmap font into the source of a `typeface`, so that a program needs no file beside it.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/font.h"

namespace {

// FreeType's monochrome rendering packs eight pixels into a byte, leftmost in the highest bit,
// just as `glyph` does. A picture at most 8 wide thus fits the first byte of its row, and `pitch`
// skips any padding. Rows missing from a lower picture are not written, and the initializer leaves
// them zero.
bool write_glyph(std::ostream& out, FT_Face face, FT_ULong code) {
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
        return false;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.width > drills::glyph_width || bitmap.rows > drills::glyph_height) {
        return false;
    }
    out << "    {";
    const unsigned char* row = bitmap.buffer;
    for (unsigned y = 0; y < bitmap.rows; ++y, row += bitmap.pitch) {
        out << int{*row} << ',';
    }
    out << "},\n";
    return true;
}

bool write_font(std::ostream& out, FT_Library library, const char* font_file, const char* name) {
    FT_Face face = nullptr;
    // The font's first character map replaces the Unicode one that FreeType prefers, so codes 0 to
    // 255 follow the font's own order.
    if (FT_New_Face(library, font_file, 0, &face) != 0 || FT_Select_Size(face, 0) != 0 || face->num_charmaps == 0 ||
        FT_Set_Charmap(face, face->charmaps[0]) != 0) {
        return false;
    }
    out << "#include \"platform/font.h\"\n\nconst drills::typeface drills::" << name << "{{\n";
    for (FT_ULong code = 0; code < 256; ++code) {
        if (!write_glyph(out, face, code)) {
            return false;
        }
    }
    out << "}};\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    FT_Library library = nullptr;
    if (argc != 4 || FT_Init_FreeType(&library) != 0) {
        std::cerr << "usage: embed_font FONT_FILE NAME SOURCE_FILE\n";
        return 2;
    }
    // Collected in memory first, so a font that fails halfway leaves the source file untouched.
    std::ostringstream source;
    const bool font_read = write_font(source, library, argv[1], argv[2]);
    // This also frees the face, which `write_font` leaves open.
    FT_Done_FreeType(library);
    if (!font_read) {
        std::cerr << argv[1] << " is not a bitmap font of at most 8 x 14 pixels\n";
        return 1;
    }
    // Flushed before the test, so that a failed write reaches the exit status.
    return (std::ofstream(argv[3]) << source.str() << std::flush) ? 0 : 1;
}
