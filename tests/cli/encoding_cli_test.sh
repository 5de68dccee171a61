#!/usr/bin/env bash
# End-to-end checks of radix-cli encode, decode and encodings.
# usage: encoding_cli_test.sh PATH-TO-RADIX-CLI
set -u
cli=$1
source "$(dirname "$0")/check.sh"

check "Hi in UTF-16LE has no byte-order mark" 0 "48 00 69 00" "" -- encode --cp 1200 Hi
check "Hi in UTF-16BE" 0 "00 48 00 69" "" -- encode --cp 1201 Hi
check "Hi in UTF-8" 0 "48 69" "" -- encode --cp 65001 Hi
check "Japanese in 932" 0 "93 FA 96 7B 8C EA" "" -- encode --cp 932 "日本語"
check "unrepresentable character" 0 "41 3F" "" -- encode --cp 20127 "Aé"
check "argument bytes that are not UTF-8" 0 "EF BF BD 41" "" -- encode --cp 65001 $'\xff''A'
check "empty text" 0 "" "" -- encode --cp 65001 ""
check "option after the text" 0 "48 69" "" -- encode Hi --cp 65001
check "text starting with a dash after --" 0 "2D 31" "" -- encode --cp 65001 -- -1
check "decode to UTF-8" 0 "日本語" "" -- decode --cp 932 "93 FA 96 7B 8C EA"
check "decode loose forms" 0 "Hi" "" -- decode --cp 65001 $'0x48,\t0X69\r\n'
check "decode pairs written together" 0 "Hi" "" -- decode --cp 65001 4869
check "decode ISO-2022-JP" 0 "日" "" -- decode --cp 50220 "1B 24 42 46 7C 1B 28 42"
check "bytes that do not decode" 0 "A�" "" -- decode --cp 65001 "41 C3"
check "incomplete last byte dropped" 0 "H" "" -- decode --cp 65001 "48 6"
check "blank byte string" 0 "" "" -- decode --cp 65001 "   "
check "bytes that decode to no character" 0 "" "" -- decode --cp 65000 "2B 41 2D"
check "invalid byte string" 1 "" "holds no complete byte" -- decode --cp 65001 "48 G9"
check "skipped code page" 2 "" "code page 1361" -- encode --cp 1361 Hi
check "unknown code page" 2 "" "code page 1252" -- decode --cp 1252 48
check "code page not a number" 2 "" "code page 'utf8'" -- encode --cp utf8 Hi
check "missing code page" 2 "" "usage: radix-cli encode" -- encode Hi
check "missing text" 2 "" "usage: radix-cli decode" -- decode --cp 65001
check "two texts" 2 "" "one argument expected" -- encode --cp 65001 a b
check "encodings takes no argument" 2 "" "usage: radix-cli encodings" -- encodings x

expected_list=$'932\tshift_jis\n936\tgb2312\n949\tks_c_5601-1987\n950\tbig5\n1200\tutf-16\n1201\tutf-16BE
12000\tutf-32\n12001\tutf-32BE\n20127\tus-ascii\n20932\tEUC-JP\n20936\tx-cp20936\n20949\tx-cp20949
50220\tiso-2022-jp\n50221\tcsISO2022JP\n50222\tiso-2022-jp\n50225\tiso-2022-kr\n50227\tx-cp50227
51932\teuc-jp\n51936\tEUC-CN\n51949\teuc-kr\n52936\thz-gb-2312\n54936\tGB18030\n57002\tx-iscii-de
57003\tx-iscii-be\n57004\tx-iscii-ta\n57005\tx-iscii-te\n57006\tx-iscii-as\n57007\tx-iscii-or
57008\tx-iscii-ka\n57009\tx-iscii-ma\n57010\tx-iscii-gu\n57011\tx-iscii-pa\n65000\tutf-7\n65001\tutf-8'
check "the offered encodings in list order" 0 "$expected_list" "" -- encodings

# Every offered code page round-trips through the command line.
while IFS=$'\t' read -r cp _; do
    bytes=$("$cli" encode --cp "$cp" "Radix 42")
    check "round trip in $cp" 0 "Radix 42" "" -- decode --cp "$cp" "$bytes"
done < <("$cli" encodings)

echo "$passes passed, $failures failed"
[[ $failures == 0 ]]
