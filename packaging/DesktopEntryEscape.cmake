# Escaping of values in a desktop entry, by the freedesktop.org desktop entry rules.
#
# desktop_entry_exec_argument(OUT PATH): PATH as one quoted argument of Exec.
# Inside the quotes '"', '`', '$' and '\' take a backslash; '%' is doubled,
# as field codes start with it; then the string value's own escapes apply,
# so every backslash is doubled once more (a literal backslash becomes four).
function(desktop_entry_exec_argument out path)
  set(value "${path}")
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "`" "\\`" value "${value}")
  string(REPLACE "$" "\\$" value "${value}")
  string(REPLACE "%" "%%" value "${value}")
  desktop_entry_string(value "\"${value}\"")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# desktop_entry_string(OUT TEXT): TEXT as a string value: backslash, newline,
# tab and carriage return escaped (Icon and the other string keys).
function(desktop_entry_string out text)
  set(value "${text}")
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  string(REPLACE "\t" "\\t" value "${value}")
  string(REPLACE "\r" "\\r" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
