/*
 * Renders the command table as a roff manual page and as a bash completion script, the outputs of
 * the hidden --print-man and --print-completion switches. All table text goes through Roff before
 * it reaches the page. WriteRoffText turns a help's paragraphs into .PP blocks and its two-blank
 * example lines into indented no-fill blocks. PrintManPage writes fixed sections around one
 * WriteCommand per command. PrintBashCompletion writes a shell function that completes command
 * names at the first word, and for each command its option names and the words of options that
 * have fixed choices.
 */
#include "cli/CommandDocs.h"

#include <sstream>
#include <string>
#include <string_view>

namespace holvinde::cli {

namespace {

// Text for a line of roff: backslashes escaped, the dashes of options and a
// dash that stands for itself as minus signs (so "--file" can be copied),
// the hyphens inside words ("built-in", "0-11") left as they are, and a
// line that would start with a control character guarded.
std::string Roff(std::string_view text) {
  std::string out;
  // The start and end of the text count as blanks, so a leading dash is a minus. In "--type" both
  // dashes become \-: the first follows the blank, the second follows a dash. In "built-in" and
  // "0-11" the dash sits between letters or digits and is kept.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char before = i > 0 ? text[i - 1] : ' ';
    const char after = i + 1 < text.size() ? text[i + 1] : ' ';
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-' && (before == ' ' || before == '-' || before == '[' || before == '(' ||
                            before == '"' || after == '-')) {
      out += "\\-";
    } else {
      out += c;
    }
  }
  // roff reads a line starting with . or ' as a request; the zero-width \& in front makes it text.
  // A leading backslash has already become \e, so it never triggers this.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

// getline splits at newlines; a final newline adds no empty line, while empty lines inside stay,
// and WriteRoffText reads them as paragraph breaks.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A help text as roff paragraphs: lines of a paragraph joined (roff fills
// them), example lines (two leading blanks) kept as they are.
void WriteRoffText(std::ostream& out, std::string_view text) {
  // Trace of "Shows a note.\n\n  holvinde-cli show F 1": .PP and the sentence; the empty line ends
  // the paragraph; the example opens .PP .RS .nf and loses its two blanks; the end closes .fi .RE.
  bool inParagraph = false;
  bool inExample = false;
  for (const std::string& line : Lines(text)) {
    // compare on a line shorter than two characters does not match, so empty and one-character
    // lines are never examples.
    const bool example = line.compare(0, 2, "  ") == 0;
    if (line.empty()) {
      if (inExample) out << ".fi\n.RE\n";
      inParagraph = inExample = false;
      continue;
    }
    if (example && !inExample) {
      out << ".PP\n.RS\n.nf\n";
      inExample = true;
    } else if (!example && inExample) {
      out << ".fi\n.RE\n";
      inExample = false;
      inParagraph = false;
    }
    if (!example && !inParagraph) {
      out << ".PP\n";
      inParagraph = true;
    }
    out << Roff(example ? line.substr(2) : line) << "\n";
  }
  // Closes an example that runs to the end of the text, so no-fill mode does not carry into the
  // next section.
  if (inExample) out << ".fi\n.RE\n";
}

// The same split as in CliCommand.cpp; each operand word is set in italics on its own line.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// "\fB\-\-type\fR\ \fIalto|soprano|bass\fR": the value kept on the
// option's line by an unbreakable blank.
std::string RoffOption(const OptionSpec& option) {
  std::string text = "\\fB" + Roff(option.name) + "\\fR";
  // \% keeps roff from hyphenating the value; a flag, with no value, shows only its name in bold.
  if (!option.value.empty()) text += "\\ \\fI\\%" + Roff(option.value) + "\\fR";
  return text;
}

void WriteExitStatuses(std::ostream& out, const CliCommand& command) {
  // Pointers to the command's own strings, so a command's meanings are printed as they stand; .PD
  // 0 drops the gap between the .IP items, and .PD restores it.
  const std::pair<int, const std::string*> statuses[] = {
      {0, &command.exitOk}, {1, &command.exitFailed}, {2, &command.exitBadInput}};
  out << ".PD 0\n";
  for (const auto& [status, meaning] : statuses)
    out << ".IP " << status << " 4\n" << Roff(*meaning) << "\n";
  out << ".PD\n";
}

void WriteCommand(std::ostream& out, const CliCommand& command) {
  // The same factory as the help page, so the two list the same options.
  const OptionTable options = command.options ? command.options() : OptionTable();
  out << ".SS " << Roff(command.name) << "\n";
  out << "\\fBholvinde\\-cli " << Roff(command.name) << "\\fR";
  // Each option goes on its own line in brackets, marking it optional, before the operands.
  for (const OptionSpec& option : options.Options()) out << "\n[" << RoffOption(option) << "]";
  for (const std::string& operand : Words(command.operands))
    out << "\n\\fI" << Roff(operand) << "\\fR";
  out << "\n";
  WriteRoffText(out, command.description);
  if (!options.Options().empty()) {
    out << ".PP\nOptions:\n";
    for (const OptionSpec& option : options.Options())
      out << ".TP\n" << RoffOption(option) << "\n" << Roff(option.help) << "\n";
  }
  // .RS and .RE indent the exit statuses under their heading.
  out << ".PP\nExit status:\n.RS\n";
  WriteExitStatuses(out, command);
  out << ".RE\n";
}

// A shell word list: the words separated by blanks.
std::string WordList(const std::vector<std::string>& words) {
  std::string list;
  // No words give an empty string; no blank is put before the first word.
  for (const std::string& word : words) list += (list.empty() ? "" : " ") + word;
  return list;
}

}  // namespace

void PrintManPage(const std::vector<CliCommand>& commands, std::ostream& out) {
  // The version line goes into the .TH header's source field, and the date field is left empty.
  const std::string version = VersionLine();
  out << ".\\\" The manual page of holvinde-cli, made by holvinde-cli --print-man.\n"
      << ".TH HOLVINDE\\-CLI 1 \"\" \"" << Roff(version)
      << "\" \"User Commands\"\n"
      // Option names and values are neither hyphenated nor spread apart.
      << ".nh\n.ad l\n"
      << ".SH NAME\n"
         "holvinde\\-cli \\- recorder fingerings of Holvinde without the window\n"
         ".SH SYNOPSIS\n"
         "\\fBholvinde\\-cli\\fR \\fICOMMAND\\fR [\\fIOPTIONS\\fR] [\\fIARGS\\fR]\n"
         ".br\n"
         "\\fBholvinde\\-cli\\fR \\fICOMMAND\\fR \\fB\\-\\-help\\fR\n"
         ".br\n"
         "\\fBholvinde\\-cli \\-\\-help\\fR | \\fB\\-\\-version\\fR\n"
         ".SH DESCRIPTION\n"
         "\\fBholvinde\\-cli\\fR works on the fingering charts of Holvinde, the desktop "
         "fingering reference for recorder players, without its window: it shows, finds, "
         "checks, reports and charts fingerings, and writes and reads recorder tones. Its "
         "commands:\n";
  // The table's summaries, in its order, as the tagged list under DESCRIPTION.
  for (const CliCommand& command : commands)
    out << ".TP\n\\fB" << Roff(command.name) << "\\fR\n" << Roff(command.summary) << "\n";
  out << ".PP\n" << Roff(kOptionSyntax) << "\n";
  out << ".SH OPTIONS\n"
         ".TP\n\\fB\\-\\-help\\fR, \\fB\\-h\\fR\n"
         "Lists the commands; after a command, prints the command's help.\n"
         ".TP\n\\fB\\-\\-version\\fR\n"
         "Prints \\(lq"
      << Roff(version)
      << "\\(rq.\n"
         ".SH COMMANDS\n";
  for (const CliCommand& command : commands) WriteCommand(out, command);
  out << ".SH EXIT STATUS\n"
         "Every command keeps to one rule:\n";
  // Only the failure meanings are reworded for the whole program; exitOk stays "done".
  CliCommand rule;
  rule.exitFailed =
      "the work failed: check found refused records, or a report, chart, dump or "
      "tone could not be written";
  rule.exitBadInput =
      "bad arguments, or an input that cannot be used: a file that is missing, "
      "unreadable, not a regular file, or UTF-16 or UTF-32 text";
  WriteExitStatuses(out, rule);
  out << ".PP\n"
         "Every failure prints one line on standard error: \\(lqholvinde\\-cli COMMAND: "
         "FILE: MESSAGE \\- REASON\\(rq, naming the file it is about and the system's "
         "reason.\n"
         ".SH FILES\n"
         "The supplied fingering files (*.txt) and the picture libraries of RTF reports "
         "(*.rbl) lie beside the program, in the same folder as the installed "
         "\\fBholvinde\\-cli\\fR binary.\n";
}

// The generated function first completes command names and help, --help and --version at word 1.
// After that it stops at any "--", works out which option's value is being typed, and switches on
// the command word.
void PrintBashCompletion(const std::vector<CliCommand>& commands, std::ostream& out) {
  std::vector<std::string> names;
  for (const CliCommand& command : commands) names.push_back(command.name);
  out << "# bash completion for holvinde-cli, made by holvinde-cli --print-completion.\n"
         "_holvinde_cli() {\n"
         "  local cur=${COMP_WORDS[COMP_CWORD]} prev= option= i\n"
         "  COMPREPLY=()\n"
         "  if ((COMP_CWORD == 1)); then\n"
         "    COMPREPLY=($(compgen -W '"
      << WordList(names)
      << " help --help --version' -- \"$cur\"))\n"
         "    return 0\n"
         "  fi\n"
         "  ((COMP_CWORD >= 2)) && prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
         "  # After \"--\" every word is an operand: file names.\n"
         "  for ((i = 2; i < COMP_CWORD; i++)); do\n"
         "    [[ ${COMP_WORDS[i]} == -- ]] && return 0\n"
         "  done\n"
         "  # The option whose value is typed: \"--type so\" or \"--type=so\" (bash splits\n"
         "  # words at \"=\").\n"
         "  if [[ $cur == = ]]; then\n"
         "    option=$prev cur=\n"
         "  elif [[ $prev == = ]] && ((COMP_CWORD >= 3)); then\n"
         "    option=${COMP_WORDS[COMP_CWORD - 2]}\n"
         "  else\n"
         "    option=$prev\n"
         "  fi\n"
         "  case ${COMP_WORDS[1]} in\n";
  for (const CliCommand& command : commands) {
    const OptionTable options = command.options ? command.options() : OptionTable();
    std::vector<std::string> optionNames;
    std::ostringstream values;
    // Each option name is offered. An option with a value gets a case arm: choices are completed
    // from its words, and any other value returns with no reply, so "complete -o default" falls
    // back to file names. Flags get no arm.
    for (const OptionSpec& option : options.Options()) {
      optionNames.push_back(option.name);
      if (option.value.empty()) continue;
      // Free values and file names are left to bash's own completion.
      values << "        " << option.name << ")";
      if (!option.choices.empty())
        values << " COMPREPLY=($(compgen -W '" << WordList(option.choices) << "' -- \"$cur\"));";
      values << " return 0 ;;\n";
    }
    // --help is offered with each command's options when the current word starts with a dash.
    optionNames.push_back("--help");
    out << "    " << command.name << ")\n";
    if (!values.str().empty()) out << "      case $option in\n" << values.str() << "      esac\n";
    out << "      [[ $cur == -* ]] && COMPREPLY=($(compgen -W '" << WordList(optionNames)
        << "' -- \"$cur\"))\n"
           "      ;;\n";
  }
  // "help" completes a command name only as its first argument.
  out << "    help) ((COMP_CWORD == 2)) && COMPREPLY=($(compgen -W '" << WordList(names)
      << "' -- \"$cur\")) ;;\n"
         "  esac\n"
         "  return 0\n"
         "}\n"
         "complete -o default -F _holvinde_cli holvinde-cli\n";
}

}  // namespace holvinde::cli
