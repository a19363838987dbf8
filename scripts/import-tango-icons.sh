#!/usr/bin/env bash
# Copies the program's images from the Tango icon library (public domain, Debian package
# tango-icon-theme) into resources/icons/. A developer runs it when the icon choice changes;
# the build and the program use only the copies, never an installed icon theme.
set -euo pipefail
cd "$(dirname "$0")/.."
tango=/usr/share/icons/Tango
[ -d "$tango" ] || { echo "Install tango-icon-theme first (apt-get install tango-icon-theme)" >&2; exit 1; }
out=resources/icons

# Looks an image up by name in every category of one size; the first found wins.
find_icon() {  # size name
  local found
  found=$(find -L "$tango/$1x$1" -name "$2.png" | sort | head -n1)
  [ -n "$found" ] || { echo "no Tango image named $2" >&2; exit 1; }
  echo "$found"
}

# Command images, by the names the command table uses.
command_icons="accessories-calculator accessories-text-editor applications-internet dialog-information
document-new document-open document-print document-print-preview document-properties document-save
document-save-as drive-optical edit-clear edit-copy edit-cut edit-delete edit-find edit-find-replace
edit-paste edit-redo edit-undo emblem-symbolic-link folder-drag-accept folder-open format-justify-left
format-text-bold go-down go-first go-last go-next go-previous go-up help-browser image-x-generic
input-keyboard internet-web-browser list-add mail-forward mail-message-new mail-reply-all mail-reply-sender
media-optical package-x-generic preferences-desktop preferences-desktop-font preferences-desktop-wallpaper
preferences-system-windows printer process-stop software-update-available system-installer system-log-out
system-software-update system-users text-html text-x-generic utilities-system-monitor video-display
view-fullscreen view-refresh window-new x-office-calendar x-office-document x-office-spreadsheet
x-office-spreadsheet-template"

# Item images in icon-number order (the names of string 6000); the closest Tango image where
# the library has none of that meaning.
item_icons=(
  package-x-generic video-x-generic audio-x-generic application-x-executable x-office-document
  emblem-favorite drive-optical media-optical applications-multimedia multimedia-player
  audio-volume-high audio-card camera-video drive-removable-media input-gaming
  applications-games internet-group-chat internet-news-reader image-x-generic camera-photo
  emblem-photos accessories-calculator x-office-spreadsheet accessories-character-map face-monkey
  media-flash media-floppy drive-harddisk computer network-wireless
  image-loading preferences-desktop-theme package-x-generic package-x-generic preferences-system
  applications-other applications-development applications-graphics x-office-drawing preferences-desktop-wallpaper
  applications-other user-desktop dialog-information image-loading audio-volume-low
  input-keyboard audio-volume-medium audio-card audio-input-microphone preferences-desktop-multimedia
  audio-volume-high network-receive video-display x-office-presentation applications-multimedia
  text-x-generic-template x-office-presentation-template internet-web-browser applications-internet internet-mail
  x-office-drawing-template text-x-generic application-certificate preferences-desktop-keyboard-shortcuts package-x-generic
  package-x-generic software-update-available application-certificate input-gaming weather-clear-night
  applications-other system-users start-here applications-development package-x-generic
  face-glasses applications-office x-office-document-template weather-showers-scattered face-monkey
  applications-other applications-other accessories-text-editor x-office-calendar x-office-address-book
  system-users internet-mail emblem-symbolic-link software-update-available emblem-favorite
  emblem-important emblem-readonly dialog-warning help-browser dialog-information
  applications-internet x-office-address-book folder
)

rm -rf "$out"/16 "$out"/32 "$out"/items16 "$out"/items32
for size in 16 32; do
  mkdir -p "$out/$size" "$out/items$size"
  for name in $command_icons rating; do
    source_name=$name
    [ "$name" = rating ] && source_name=software-update-available
    cp -L "$(find_icon "$size" "$source_name")" "$out/$size/$name.png"
  done
  for i in "${!item_icons[@]}"; do
    cp -L "$(find_icon "$size" "${item_icons[$i]}")" "$out/items$size/$(printf %02d "$i").png"
  done
done
echo "${#item_icons[@]} item images and $(ls "$out/16" | wc -l) command images in $out"
