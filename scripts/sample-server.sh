# For other scripts to source; they set $root.

# stop_at_exit PID: ends that process when the calling script ends.
stopped_at_exit=()
stop_at_exit() {
    stopped_at_exit+=("$1")
    trap 'kill "${stopped_at_exit[@]}" 2>/dev/null || true' EXIT
}

# start_sample_server BUILD PORT CONFIG [OPTION...]: serves the sample products until the calling script ends, and
# writes to CONFIG the sample's configuration with the server's address. Port 0 is any free one. The options go to
# `morvana-tool serve`.
start_sample_server() {
    local build=$1 port=$2 config=$3 printed url
    exec {printed}< <(exec "$build/bin/morvana-tool" serve "$build/share/sample/server" --port "$port" \
        --config "$root/sample/config.json" "${@:4}")
    stop_at_exit $!
    if ! read -r url <&"$printed"; then
        echo "The sample server did not start" >&2
        # Another run may hold the port; products installed from another port are downloaded again.
        ((port == 0)) || echo "If port $port is taken, choose another with MORVANA_PORT, as in MORVANA_PORT=8470 scripts/run" >&2
        exit 1
    fi
    sed -E "s|http://127\.0\.0\.1:[0-9]+/|$url|g" "$root/sample/config.json" >"$config"
}

# start_mail_server FOLDER CONFIG [OUTPUT [OPTION...]]: runs a loopback mail server that asks for STARTTLS with a certificate of a
# throwaway authority made in FOLDER, keeps what it receives in FOLDER/mailbox and prints it to OUTPUT (by default
# FOLDER/mail.log); then points the configuration CONFIG's "mail" settings at it, the sales office included. The
# options go to scripts/mail-server.py.
start_mail_server() {
    local folder=$1 config=$2 output=${3:-$1/mail.log} port
    rm -rf "$folder" && mkdir -p "$folder/mailbox"
    printf 'subjectAltName=DNS:localhost\n' >"$folder/server.ext"
    local curve=(-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes)
    openssl req -x509 "${curve[@]}" -keyout "$folder/ca.key" -out "$folder/ca.pem" -days 2 \
        -subj "/CN=Sample mail authority" 2>/dev/null
    openssl req "${curve[@]}" -keyout "$folder/server.key" -out "$folder/server.csr" -subj /CN=localhost 2>/dev/null
    openssl x509 -req -in "$folder/server.csr" -CA "$folder/ca.pem" -CAkey "$folder/ca.key" -CAcreateserial \
        -out "$folder/server.pem" -days 2 -extfile "$folder/server.ext" 2>/dev/null
    port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    /usr/bin/python3 "$root/scripts/mail-server.py" "$port" --mailbox "$folder/mailbox" \
        --tls-cert "$folder/server.pem" --tls-key "$folder/server.key" "${@:4}" >"$output" 2>&1 &
    stop_at_exit $!
    for _ in $(seq 100); do
        (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
        sleep 0.1
    done
    /usr/bin/python3 - "$config" "$port" "$folder/ca.pem" <<'PYTHON'
import json, sys
path, port, authority = sys.argv[1], int(sys.argv[2]), sys.argv[3]
with open(path) as file:
    config = json.load(file)
config["mail"] = {"server": "localhost", "port": port, "from": "contact@residence.example",
                  "salesOffice": "sales@residence.example", "certificateAuthorities": authority}
with open(path, "w") as file:
    json.dump(config, file, indent=2)
PYTHON
}
