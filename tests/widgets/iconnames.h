/*
 * Supplies two fixed lists of icon names, so that code including the header can walk over the
 * names and ask for each one. Each function keeps its names in one space-separated literal and
 * splits it on every call, so callers get a list of their own and share no state. The functions
 * are inline so that several source files can include the header without duplicate definitions.
 */
#pragma once

// The icon names the views ask the registry for.

#include <QStringList>

namespace nvtest {

// From the sized folders.
inline QStringList flatIconNames()
{
    // The adjacent literals are joined into one string before the split, so each piece except the
    // last must end with a space. Without it two names would fuse, as in
    // "elem_arrange_bottomelem_arrange_down". A doubled or trailing space would add an empty name,
    // because split keeps empty parts by default.
    return QStringLiteral("color_sliders color_wheel color_ws con_info con_remote create_group default elem_arrange_bottom "
            "elem_arrange_down elem_arrange_top elem_arrange_up elem_group error input_check lib_elem_info lib_gr_add lib_gr_rem "
            "media_list media_loop_list media_loop_single media_shuffle media_single menu_address menu_config "
            "menu_project menu_settings menu_simulation menu_touch reset show_passwd time_filter_add time_freeze "
            "time_layer_add time_layer_rem time_pause time_pin_add time_pin_rem time_play time_repeat time_sound "
            "time_sound_add time_sound_rem time_stop tool_add tool_addr_all tool_addr_merge tool_addr_na "
            "tool_addr_split tool_bckg tool_copy tool_deselect tool_dupli tool_edit tool_export_bckg tool_grid "
            "tool_hand tool_import tool_move tool_paste tool_pointer tool_redo tool_rem tool_rotate tool_script "
            "tool_search tool_select tool_select_all tool_seq_endall tool_seq_endprev tool_set_actions tool_set_stat "
            "tool_set_time tool_settings tool_show_addr tool_show_bckg tool_show_zones tool_sliders tool_sliders_dev "
            "tool_snap tool_text_bold tool_text_center tool_text_it tool_text_left tool_text_over tool_text_right "
            "tool_text_str tool_text_under tool_undo tool_zoomin tool_zoomout usr_add usr_edit usr_passwd usr_rem "
            "usr_zones_cpy usr_zones_pst")
        .split(QLatin1Char(' '));
}

// From the scalable trees.
inline QStringList treeIconNames()
{
    // These entries carry their folder and the .svg suffix, unlike the bare names above, so
    // "tool_search" and "Icon-24/tool_search.svg" are two different requests. The same spacing
    // rule holds, and no path may contain a space.
    return QStringLiteral("Icon-16/chan-lin.svg Icon-16/chan-m-alw.svg Icon-16/chan-m-dev.svg Icon-16/chan-m-nev.svg "
            "Icon-16/chan-nonlin.svg Icon-16/chan-smooth.svg Icon-16/elem-delay.svg Icon-16/elem-diode.svg "
            "Icon-16/elem-dmx.svg Icon-16/elem-event.svg Icon-16/elem-mask.svg Icon-16/elem-mobile.svg "
            "Icon-16/elem-panel.svg Icon-16/elem-program.svg Icon-16/elem-scene.svg Icon-16/elem-sequence.svg "
            "Icon-16/elem-show.svg Icon-16/elem-status.svg Icon-16/elem-zone.svg Icon-16/nav_center.svg "
            "Icon-16/nav_dn.svg Icon-16/nav_lt.svg Icon-16/nav_rt.svg Icon-16/nav_up.svg Icon-16/nav_zoomin.svg "
            "Icon-16/nav_zoomout.svg Icon-16/show.svg Icon-24/elem_dist_bottom.svg Icon-24/elem_dist_hcenter.svg "
            "Icon-24/elem_dist_hspace.svg Icon-24/elem_dist_left.svg Icon-24/elem_dist_right.svg "
            "Icon-24/elem_dist_top.svg Icon-24/elem_dist_vcenter.svg Icon-24/elem_dist_vspace.svg "
            "Icon-24/lib_cat_add.svg Icon-24/lib_cat_rem.svg Icon-24/lib_clear.svg Icon-24/lib_elem_add.svg "
            "Icon-24/lib_elem_edit.svg Icon-24/lib_elem_ins.svg Icon-24/lib_elem_rem.svg Icon-24/lib_gr_ins.svg "
            "Icon-24/lib_import.svg Icon-24/lib_read.svg Icon-24/lib_write.svg Icon-24/settings.svg "
            "Icon-24/tool_add.svg Icon-24/tool_search.svg Icon-24/tp-align-bottom.svg Icon-24/tp-align-hcenter.svg "
            "Icon-24/tp-align-left.svg Icon-24/tp-align-right.svg Icon-24/tp-align-top.svg "
            "Icon-24/tp-align-vcenter.svg Icon-32/RDM.svg Icon-32/error.svg Icon-32/info.svg Icon-32/question.svg "
            "Icon-32/sim.svg Icon-32/warning.svg")
        .split(QLatin1Char(' '));
}

} // namespace nvtest
