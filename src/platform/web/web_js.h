#pragma once

// The page's side of the platform (web_library.js): drawing, storage, controls and network.
// Strings are UTF-8 pointers; returned buffers are malloc'd here and freed by the caller.
extern "C" {
double vw_now();  // the wall clock, ms since the epoch
// Drawing on the stage's canvas, in content units.
void vw_begin_paint(double r, double g, double b);
void vw_end_paint();
void vw_save();
void vw_restore();
void vw_translate(double dx, double dy);
void vw_scale(double sx, double sy);
void vw_opacity(double alpha);
void vw_clip(double x, double y, double w, double h);
void vw_rect(double x, double y, double w, double h, double radius, const double* fill, const double* stroke,
             double strokeWidth);
void vw_circle(double x, double y, double radius, const double* fill, const double* stroke, double strokeWidth);
void vw_polyline(const double* xy, int count, const double* color, double width);
void vw_image(const char* path, double x, double y, double w, double h, const double* tint, int greyscale,
              int mirrored);
void vw_text(const char* utf8, double x, double y, int font, double size, const double* color);

// Text metrics at the reference size.
double vw_text_width(int font, double size, const char* utf8);
double vw_line_height(int font, double size);

// The stage's frame and the page's insets.
double vw_aspect_factor();
double vw_safe_top();
double vw_safe_bottom();

// Documents (store 0) and backups (store 1), held by the page and kept in the browser.
char* vw_doc_read(int store, const char* name, int* length);
int vw_doc_write(int store, const char* name, const char* data, int length);
int vw_doc_exists(int store, const char* name);
int vw_doc_remove(int store, const char* name);
int vw_doc_rename(int store, const char* from, const char* to);
char* vw_doc_list(int store);  // names, each followed by '\n'

void vw_log(const char* utf8);
void vw_download(int id, const char* url, const char* documentName, double maxBytes, const char* contentTypes);

int vw_input_create(int multiline);
void vw_input_destroy(int id);
void vw_input_rect(int id, double x, double y, double w, double h);
void vw_input_visible(int id, int shown);
char* vw_input_text(int id);
void vw_input_set_text(int id, const char* utf8);
void vw_input_focus(int id, int focused);
void vw_input_font_size(int id, double size);

int vw_web_create();
void vw_web_destroy(int id);
void vw_web_rect(int id, double x, double y, double w, double h);
void vw_web_visible(int id, int shown);
void vw_web_load(int id, const char* url);

void vw_alert(int id, const char* title, const char* message, const char* buttons);
void vw_open_url(const char* url);
void vw_quit();
void vw_save_file(const char* name, const char* data, int length);
void vw_open_file(int id);
}
