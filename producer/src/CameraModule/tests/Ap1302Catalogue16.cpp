/*
 * Builds the constant array of 16-bit rows by expanding the table files with macros that turn each
 * entry into one Row16 initialiser. The name of the current table is held in a macro that is
 * redefined around each include, so rows are tagged with the table they came from. rows16() then
 * hands out the bounds of the finished array, which lives as long as the program.
 */
#include "Ap1302Catalogue.h"

#include <iterator>

namespace Ap1302Catalogue {
namespace {

// One NAME yields both the text of the row and the two functions set_NAME and get_NAME, so the
// three cannot drift apart. The type of each function picks the slot it lands in.
#define AP1302_REG16(NAME, ADDRESS, HIGH, LOW, FORMAT, FRACTION)                                                       \
    {AP1302_TABLE, #NAME, ADDRESS, HIGH, LOW, Fmt::FORMAT, FRACTION, &set_##NAME, &get_##NAME},
#define AP1302_RO16(NAME, ADDRESS, HIGH, LOW, FORMAT, FRACTION)                                                        \
    {AP1302_TABLE, #NAME, ADDRESS, HIGH, LOW, Fmt::FORMAT, FRACTION, nullptr, &get_##NAME},

// AP1302_TABLE is expanded where an entry is used, not where the row macros are defined, so an
// entry takes the value set just before its include. The #undef is needed because redefining a
// macro with a different body is an error. Rows keep the order of the includes.
constexpr Row16 kRows[] = {
#define AP1302_TABLE "w16_a_control"
#include "tables/w16_a_control.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_a_preview"
#include "tables/w16_a_preview.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_a_snapshot"
#include "tables/w16_a_snapshot.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_a_video"
#include "tables/w16_a_video.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_a_exposure_focus"
#include "tables/w16_a_exposure_focus.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_a_white_balance"
#include "tables/w16_a_white_balance.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_a_system"
#include "tables/w16_a_system.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_a_tuning_1"
#include "tables/w16_a_tuning_1.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_a_tuning_2"
#include "tables/w16_a_tuning_2.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_b_jpeg_quantisation"
#include "tables/w16_b_jpeg_quantisation.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_b_control"
#include "tables/w16_b_control.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_b_contexts"
#include "tables/w16_b_contexts.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_b_exposure_focus_wb"
#include "tables/w16_b_exposure_focus_wb.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_b_system_tuning"
#include "tables/w16_b_system_tuning.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_b_jpegq_osd_bubble"
#include "tables/w16_b_jpegq_osd_bubble.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_b_af_awb"
#include "tables/w16_b_af_awb.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_b_awb_calibration"
#include "tables/w16_b_awb_calibration.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_b_atm_ltm"
#include "tables/w16_b_atm_ltm.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_b_act_lut_pipeline"
#include "tables/w16_b_act_lut_pipeline.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_c_jpegq_contexts_ae_af"
#include "tables/w16_c_jpegq_contexts_ae_af.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_c_cognition_flash"
#include "tables/w16_c_cognition_flash.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_c_flash_flicker_lsc"
#include "tables/w16_c_flash_flicker_lsc.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_c_pdaf_face_awb"
#include "tables/w16_c_pdaf_face_awb.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_c_system"
#include "tables/w16_c_system.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_c_pipeline"
#include "tables/w16_c_pipeline.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w16_c_curve_pcr"
#include "tables/w16_c_curve_pcr.def"
#undef AP1302_TABLE
#define AP1302_TABLE "r16_read_only"
#include "tables/r16_read_only.def"
#undef AP1302_TABLE
};

} // namespace

// The pointers refer to a static array, so callers may keep them.
Span16 rows16() { return {std::begin(kRows), std::end(kRows)}; }

} // namespace Ap1302Catalogue
